"""Placing templates and candidates in a room, with a check that nothing is buried in anything."""
from geom import transform_point, box_corners, PRIM_BOX, rnd, rot_matrix, apply, mul
from assets import FURNITURE, MESHES, CANDIDATES, mesh_bounds

H = 1.9     # half the floor's side
F = -0.9    # floor top: the pivot at the origin sits in the lower middle of the room
WALL = 2.3  # wall height


def world_box(chain, lo, hi):
    """AABB of a local box under a chain of (pos, rot, scale) transforms, innermost first."""
    pts = box_corners(lo, hi)
    for pos, rot, scale in chain:
        pts = [transform_point(pos, rot, scale, p) for p in pts]
    return [min(p[i] for p in pts) for i in range(3)], [max(p[i] for p in pts) for i in range(3)]


ROUND = {"cylinder", "sphere", "cone", "capsule", "torus"}
ROUND_KINDS = {"cup", "apple", "candle", "bottle"}


def transpose(m):
    return [[m[j][i] for j in range(3)] for i in range(3)]


class Solid:
    """A primitive in the world: rotation R, box lo..hi in its own (scaled) frame, centre t."""

    def __init__(self, label, shape, rot_m, t, lo, hi, world_lo, world_hi):
        self.label, self.shape, self.R, self.t, self.lo, self.hi = label, shape, rot_m, t, lo, hi
        self.wlo, self.whi = world_lo, world_hi
        up = apply(rot_m, [0, 1, 0])
        self.upright = shape in ROUND and abs(up[1]) > 0.999 and abs(hi[0] - hi[2]) < 1e-6

    def depth_against(self, lo, hi, round_xz=None, corners=None):
        """How deep a world box (optionally a vertical cylinder: centre, radius) sinks into this solid."""
        if round_xz and self.upright:
            (cx, cz), r = round_xz
            gap = r + self.hi[0] - ((cx - self.t[0]) ** 2 + (cz - self.t[2]) ** 2) ** .5
            dy = min(hi[1], self.whi[1]) - max(lo[1], self.wlo[1])
            return min(gap, dy)
        inv = transpose(self.R)
        up = apply(self.R, [0, 1, 0])
        if round_xz and abs(up[1]) > 0.999:  # a circle's box is the same in any turned frame
            (cx, cz), r = round_xz
            c = apply(inv, [cx - self.t[0], 0, cz - self.t[2]])
            llo = [c[0] - r, lo[1] - self.t[1], c[2] - r]
            lhi = [c[0] + r, hi[1] - self.t[1], c[2] + r]
            return min(min(lhi[i], self.hi[i]) - max(llo[i], self.lo[i]) for i in range(3))
        pts = [apply(inv, [p[i] - self.t[i] for i in range(3)]) for p in (corners or box_corners(lo, hi))]
        llo = [min(p[i] for p in pts) for i in range(3)]
        lhi = [max(p[i] for p in pts) for i in range(3)]
        return min(min(lhi[i], self.hi[i]) - max(llo[i], self.lo[i]) for i in range(3))


class Room:
    def __init__(self):
        self.nodes = {"base": []}       # group -> list of scene nodes
        self.solids = {"base": []}      # group -> list of Solid
        self.candidates = {}            # variant -> list of (node, lo, hi, where, round footprint)

    def place(self, template, pos, yaw=0.0, group="base", name=None, override=None, rot=None):
        """Puts a template instance with its root at `pos` (world, y absolute)."""
        t = FURNITURE[template]
        rot = list(rot) if rot else [0, yaw, 0]
        node = {"template": template}
        if name:
            node["name"] = name
        node["position"] = rnd(list(pos), 3)
        if any(rot):
            node["rotation"] = rnd(rot)
        if override:
            node["override"] = override
        self.nodes.setdefault(group, []).append(node)
        root_scale = t.root_scale or [1, 1, 1]
        outer = (list(pos), rot, root_scale)
        solids = self.solids.setdefault(group, [])
        R_outer = rot_matrix(rot)
        if t.root:
            shape = t.root["mesh"]
            lo, hi = PRIM_BOX[shape] if shape in PRIM_BOX else mesh_bounds(MESHES[shape])
            s = root_scale
            slo, shi = [lo[i] * s[i] for i in range(3)], [hi[i] * s[i] for i in range(3)]
            c = [(slo[i] + shi[i]) / 2 for i in range(3)]
            half_lo = [slo[i] - c[i] for i in range(3)]
            half_hi = [shi[i] - c[i] for i in range(3)]
            wc = transform_point(pos, rot, 1, c)
            solids.append(Solid(template, shape if shape in PRIM_BOX else "mesh", R_outer, wc, half_lo, half_hi,
                                *world_box([outer], lo, hi)))
        for pname, shape, ppos, prot, pscale in t.prims():
            lo, hi = PRIM_BOX[shape]
            wlo, whi = world_box([(ppos, prot, pscale), outer], lo, hi)
            if t.root_scale:  # scaled parent: only its world box is exact enough
                R = [[1, 0, 0], [0, 1, 0], [0, 0, 1]]
                c = [(wlo[i] + whi[i]) / 2 for i in range(3)]
                solids.append(Solid(template + "/" + pname, "cube", R, c,
                                    [wlo[i] - c[i] for i in range(3)], [whi[i] - c[i] for i in range(3)], wlo, whi))
                continue
            R = mul(R_outer, rot_matrix(prot))
            c = transform_point(pos, rot, 1, ppos)
            slo = [lo[i] * pscale[i] for i in range(3)]
            shi = [hi[i] * pscale[i] for i in range(3)]
            solids.append(Solid(template + "/" + pname, shape, R, c, slo, shi, wlo, whi))
        return Anchor(pos, rot)

    def candidate(self, variant, kind, pos, yaw=0.0, tilt=None, scale=1.0, where=""):
        """A candidate resting on the surface at `pos` (its lowest point touches pos.y)."""
        name, mesh, _ = CANDIDATES[kind]
        rot = [0, yaw, 0] if tilt is None else [tilt[0], yaw, tilt[1]]
        lo, hi = mesh_bounds(MESHES[mesh])
        blo, bhi = world_box([([0, 0, 0], rot, [scale] * 3)], lo, hi)
        # centred over the spot and resting on its surface
        p = [pos[0] - (blo[0] + bhi[0]) / 2, pos[1] - blo[1] + 0.002, pos[2] - (blo[2] + bhi[2]) / 2]
        items = self.candidates.setdefault(variant, [])
        node = {"template": name, "name": f"{name} ({len(items) + 1})", "active": False, "position": rnd(p, 3)}
        if any(rot):
            node["rotation"] = rnd(rot)
        if scale != 1.0:
            node["scale"] = scale
        wlo, whi = world_box([(p, rot, [scale] * 3)], lo, hi)
        corners = [transform_point(p, rot, scale, c) for c in box_corners(lo, hi)]
        footprint = None
        if kind in ROUND_KINDS and tilt is None:
            r = max(hi[0] - lo[0], hi[2] - lo[2]) / 2 * scale
            if kind == "cup":
                r = .15 * scale  # the saucer; the handle stays within it
            footprint = ((p[0], p[2]), r)
        items.append((node, wlo, whi, where, (footprint, corners)))
        return node

    def overlaps(self, variant, env_group, tolerance=0.01):
        """Candidates that sink into furniture or dressing, or into each other."""
        problems = []
        others = self.solids["base"] + self.solids.get(env_group, [])
        for node, lo, hi, where, (footprint, corners) in self.candidates[variant]:
            for solid in others:
                d = solid.depth_against(lo, hi, footprint, corners)
                if d > tolerance:
                    problems.append(f"{node['name']} ({where}) sinks {rnd(d, 3)} into {solid.label}")
        items = self.candidates[variant]
        for i in range(len(items)):
            for j in range(i + 1, len(items)):
                a, b = items[i], items[j]
                depth = [min(a[2][k], b[2][k]) - max(a[1][k], b[1][k]) for k in range(3)]
                if min(depth) > 0:
                    problems.append(f"{a[0]['name']} overlaps {b[0]['name']}")
        return problems

    def inline(self, node, group="base"):
        self.nodes.setdefault(group, []).append(node)


class Anchor:
    """A placed template's frame: local points to world points."""

    def __init__(self, pos, rot):
        self.pos, self.rot = list(pos), rot

    def __call__(self, x, y, z):
        return transform_point(self.pos, self.rot, 1, [x, y, z])

    def yaw(self, local_yaw=0.0):
        return self.rot[1] + local_yaw


def shell(name, floor, seam, wall, lower, seams_along_x=True):
    """The room: a floor on a base slab, skirting and inward-facing walls (culled from outside,
    so the orbiting camera always looks in through the near walls)."""
    from assets import T
    t = T(name)
    t.box("Base", (0, -.11, 0), (2 * H + .12, .2, 2 * H + .12), "RoomBase")
    t.box("Floor", (0, -.015, 0), (2 * H, .03, 2 * H), floor)
    n = 12
    for i in range(1, n):
        c = -H + i * 2 * H / n
        t.box("Seam", (0, .0008, c) if seams_along_x else (c, .0008, 0),
              (2 * H, .0016, .012) if seams_along_x else (.012, .0016, 2 * H), seam)
    lower_h = .9
    walls = {"Back wall": ((0, 0, H), 0), "Front wall": ((0, 0, -H), 180),
             "Left wall": ((-H, 0, 0), -90), "Right wall": ((H, 0, 0), 90)}
    for label, (p, yaw) in walls.items():
        t.add(label, "quad", (p[0], lower_h / 2, p[2]), (2 * H, lower_h), lower, (0, yaw, 0))
        t.add(label, "quad", (p[0], lower_h + (WALL - lower_h) / 2, p[2]), (2 * H, WALL - lower_h), wall, (0, yaw, 0))
    for label, (p, yaw) in walls.items():
        inward = apply(rot_matrix((0, yaw, 0)), [0, 0, -1])
        c = [p[0] + inward[0] * .015, .05, p[2] + inward[2] * .015]
        t.box("Skirting", c, (2 * H, .1, .03), "Skirting", (0, yaw, 0))
    return t
