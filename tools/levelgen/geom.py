"""Geometry helpers: primitive sizes -> scales, Euler rotations as the engine applies them, bounds."""
import math

# Local box of each built-in primitive at scale 1 (min, max).
PRIM_BOX = {
    "cube": ((-.5, -.5, -.5), (.5, .5, .5)),
    "sphere": ((-.5, -.5, -.5), (.5, .5, .5)),
    "cylinder": ((-.5, -1, -.5), (.5, 1, .5)),
    "capsule": ((-.5, -1, -.5), (.5, 1, .5)),
    "cone": ((-.5, -.5, -.5), (.5, .5, .5)),
    "torus": ((-.5, -.075, -.5), (.5, .075, .5)),
    "plane": ((-5, 0, -5), (5, 0, 5)),
    "quad": ((-.5, -.5, 0), (.5, .5, 0)),
}


def scale_for(shape, size):
    """World size -> primitive scale. cylinder/capsule/cone size = (diameter, height) or (dx, h, dz)."""
    if isinstance(size, (int, float)):
        size = (size, size, size)
    if shape in ("cylinder", "capsule"):
        if len(size) == 2:
            d, h = size
            return [d, h / 2, d]
        return [size[0], size[1] / 2, size[2]]
    if shape == "cone":
        if len(size) == 2:
            d, h = size
            return [d, h, d]
        return list(size)
    if shape == "torus":
        return list(size)
    if shape == "plane":
        return [size[0] / 10, 1, size[1] / 10]
    if shape == "quad":
        return [size[0], size[1], 1]
    return list(size)


def rot_matrix(e):
    """Euler degrees (x, y, z) as q = qy * qx * qz."""
    ax, ay, az = (math.radians(v) for v in e)
    cx, sx, cy, sy, cz, sz = math.cos(ax), math.sin(ax), math.cos(ay), math.sin(ay), math.cos(az), math.sin(az)
    rx = [[1, 0, 0], [0, cx, -sx], [0, sx, cx]]
    ry = [[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]]
    rz = [[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]]
    return mul(ry, mul(rx, rz))


def mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]


def apply(m, v):
    return [sum(m[i][k] * v[k] for k in range(3)) for i in range(3)]


def transform_point(pos, rot, scale, p):
    s = scale if isinstance(scale, (list, tuple)) else (scale, scale, scale)
    q = [p[0] * s[0], p[1] * s[1], p[2] * s[2]]
    q = apply(rot_matrix(rot), q)
    return [q[0] + pos[0], q[1] + pos[1], q[2] + pos[2]]


def box_corners(lo, hi):
    return [[x, y, z] for x in (lo[0], hi[0]) for y in (lo[1], hi[1]) for z in (lo[2], hi[2])]


def part_bounds(shape, pos, rot, scale):
    lo, hi = PRIM_BOX[shape]
    pts = [transform_point(pos, rot, scale, c) for c in box_corners(lo, hi)]
    return [min(p[i] for p in pts) for i in range(3)], [max(p[i] for p in pts) for i in range(3)]


def merge(bounds):
    lo = [min(b[0][i] for b in bounds) for i in range(3)]
    hi = [max(b[1][i] for b in bounds) for i in range(3)]
    return lo, hi


def rnd(v, n=4):
    if isinstance(v, (list, tuple)):
        return [rnd(x, n) for x in v]
    r = round(v, n)
    if r == int(r):
        return int(r)
    return r
