"""The match levels (a toy room and a kitchen) and what they share with the sort levels: the loose
objects that are dragged, the room shell they tumble in, the fixed camera and the door clips."""
import math

from geom import rnd, scale_for
from assets import MATERIALS, MESHES, P, mesh_bounds

# The heaps' own colours, in the registry every generator shares.
MATERIALS.update({
    "DuckYellow": [0.99, 0.84, 0.18], "DuckBeak": [0.98, 0.52, 0.12], "Tyre": [0.14, 0.14, 0.16],
    "RocketWhite": [0.95, 0.95, 0.97], "DrumSkin": [0.97, 0.93, 0.84], "Crayon": [0.36, 0.30, 0.86],
    "BananaYellow": [0.98, 0.86, 0.32], "BananaTip": [0.40, 0.30, 0.16], "OrangePeel": [0.98, 0.56, 0.10],
    "EggShell": [0.97, 0.92, 0.84], "MugRed": [0.82, 0.22, 0.24],
    "Handle": [0.42, 0.28, 0.18], "Dough": [0.90, 0.68, 0.42], "Icing": [0.96, 0.56, 0.72],
    "Cheese": [0.99, 0.80, 0.30], "ToyRoomFloor": [0.62, 0.78, 0.88], "ToyRoomWall": [0.98, 0.90, 0.72],
    "KitchenFloor": [0.86, 0.84, 0.80], "KitchenWall": [0.74, 0.86, 0.80],
    "StationBody": [0.30, 0.34, 0.44], "StationTop": [0.46, 0.52, 0.64], "Door": [0.96, 0.74, 0.28],
    "SeatMark": [0.40, 0.86, 0.56], "BoxRed": [0.86, 0.36, 0.32], "BoxBlueSort": [0.34, 0.54, 0.86],
    "BoxGreen": [0.38, 0.72, 0.42], "BoxYellow": [0.96, 0.78, 0.30], "Lid": [0.50, 0.40, 0.34],
})

MESHES["ball"] = [P("sphere", (0, .2, 0), (.4, .4, .4), 0), P("torus", (0, .2, 0), (.405, .405, .405), 1, (90, 0, 0))]
MESHES["block"] = [P("cube", (0, .16, 0), (.32, .32, .32), 0), P("cube", (0, .16, -.162), (.2, .2, .01), 1),
                   P("cube", (0, .16, .162), (.2, .2, .01), 1)]
MESHES["duck"] = [P("sphere", (0, .13, .02), (.3, .22, .36), 0), P("sphere", (0, .3, -.1), (.18, .18, .18), 0),
                  P("sphere", (0, .29, -.2), (.1, .04, .08), 1), P("sphere", (0, .2, .18), (.12, .08, .1), 0)]
MESHES["car"] = [P("cube", (0, .13, 0), (.26, .12, .48), 0), P("cube", (0, .24, .03), (.22, .12, .24), 1),
                 P("cylinder", (-.14, .07, -.15), (.12, .05), 2, (0, 0, 90)),
                 P("cylinder", (.14, .07, -.15), (.12, .05), 2, (0, 0, 90)),
                 P("cylinder", (-.14, .07, .15), (.12, .05), 2, (0, 0, 90)),
                 P("cylinder", (.14, .07, .15), (.12, .05), 2, (0, 0, 90))]
MESHES["rocket"] = [P("cylinder", (0, .22, 0), (.16, .3), 0), P("cone", (0, .45, 0), (.16, .16), 1),
                    P("cube", (0, .1, -.09), (.03, .14, .08), 1), P("cube", (0, .1, .09), (.03, .14, .08), 1),
                    P("sphere", (0, .28, -.075), (.06, .06, .02), 2)]
MESHES["drum"] = [P("cylinder", (0, .13, 0), (.36, .24), 0), P("cylinder", (0, .255, 0), (.37, .02), 1),
                  P("cylinder", (0, .005, 0), (.37, .02), 1), P("cylinder", (.1, .33, 0), (.025, .16), 2, (0, 0, 30))]
MESHES["top"] = [P("cone", (0, .12, 0), (.32, .2), 0, (180, 0, 0)), P("cylinder", (0, .25, 0), (.32, .06), 1),
                 P("cylinder", (0, .33, 0), (.05, .12), 2)]
MESHES["crayon"] = [P("cylinder", (0, .05, 0), (.1, .36), 0, (90, 0, 0)), P("cone", (0, .05, .23), (.1, .1), 1, (90, 0, 0)),
                    P("cylinder", (0, .05, 0), (.105, .2), 2, (90, 0, 0))]
MESHES["banana"] = [P("capsule", (-.08, .06, 0), (.09, .26), 0, (0, 0, 60)),
                    P("capsule", (.08, .06, 0), (.09, .26), 0, (0, 0, -60)),
                    P("sphere", (-.19, .13, 0), (.04, .04, .04), 1)]
MESHES["orange"] = [P("sphere", (0, .15, 0), (.3, .29, .3), 0), P("cylinder", (0, .3, 0), (.03, .03), 1)]
MESHES["egg"] = [P("sphere", (0, .14, 0), (.2, .28, .2), 0)]
MESHES["mug"] = [P("cylinder", (0, .14, 0), (.26, .28), 0), P("cylinder", (0, .27, 0), (.22, .01), 1),
                 P("torus", (.15, .14, 0), (.16, .16, .16), 0, (90, 0, 0))]
MESHES["jar"] = [P("cylinder", (0, .14, 0), (.24, .28), 0), P("cylinder", (0, .3, 0), (.26, .05), 1),
                 P("cylinder", (0, .14, 0), (.245, .1), 2)]
MESHES["donut"] = [P("torus", (0, .06, 0), (.34, .34, .34), 0), P("torus", (0, .08, 0), (.32, .2, .32), 1)]
MESHES["cheese"] = [P("cube", (0, .09, 0), (.34, .18, .24), 0), P("sphere", (.1, .12, -.122), (.05, .05, .01), 1),
                    P("sphere", (-.06, .06, -.122), (.04, .04, .01), 1)]

MATERIALS.update({
    # the garden, the workshop, the bathroom and the laundry
    "HeapGrass": [0.50, 0.74, 0.40], "HeapFence": [0.86, 0.72, 0.52], "HeapHedge": [0.26, 0.54, 0.30],
    "HeapGnomeRed": [0.88, 0.20, 0.18], "HeapGnomeGreen": [0.26, 0.62, 0.30], "HeapGnomeCoat": [0.26, 0.40, 0.78],
    "HeapSkin": [0.98, 0.80, 0.66], "HeapBeard": [0.98, 0.98, 0.96], "HeapShell": [0.72, 0.46, 0.24],
    "HeapShellBand": [0.92, 0.74, 0.44], "HeapSnail": [0.80, 0.78, 0.58], "HeapBugRed": [0.90, 0.14, 0.12],
    "HeapBugBlack": [0.10, 0.10, 0.12], "HeapStem": [0.28, 0.62, 0.26], "HeapTulipRed": [0.92, 0.22, 0.30],
    "HeapTulipYellow": [0.99, 0.84, 0.24], "HeapCone": [0.56, 0.36, 0.20], "HeapConeLight": [0.74, 0.52, 0.30],
    "HeapBirdhouse": [0.40, 0.66, 0.86], "HeapRoof": [0.84, 0.30, 0.24], "HeapStrawberry": [0.90, 0.16, 0.22],
    "HeapSeed": [0.99, 0.90, 0.40],
    "HeapConcrete": [0.70, 0.70, 0.68], "HeapPegboard": [0.80, 0.62, 0.40], "HeapPaintRed": [0.86, 0.22, 0.20],
    "HeapPaintBlue": [0.22, 0.44, 0.84], "HeapSteel": [0.62, 0.66, 0.70], "HeapHole": [0.18, 0.18, 0.20],
    "HeapTape": [0.99, 0.80, 0.10], "HeapDrill": [0.26, 0.70, 0.40], "HeapLevel": [0.98, 0.66, 0.12],
    "HeapBubble": [0.60, 0.92, 0.60], "HeapOilCan": [0.20, 0.56, 0.30], "HeapToolbox": [0.86, 0.26, 0.18],
    "HeapToolboxLid": [0.66, 0.16, 0.12],
    "HeapTileFloor": [0.86, 0.92, 0.94], "HeapTileWall": [0.54, 0.80, 0.82], "HeapShampoo": [0.24, 0.50, 0.86],
    "HeapConditioner": [0.92, 0.52, 0.70], "HeapCap": [0.96, 0.96, 0.96], "HeapSponge": [0.99, 0.86, 0.30],
    "HeapScourer": [0.22, 0.62, 0.32], "HeapPolishRed": [0.84, 0.10, 0.20], "HeapPolishPink": [0.98, 0.58, 0.76],
    "HeapTowelWhite": [0.97, 0.97, 0.95], "HeapTowelBlue": [0.30, 0.52, 0.82], "HeapTissue": [0.99, 0.99, 0.97],
    "HeapDryer": [0.62, 0.46, 0.84], "HeapPerfume": [0.96, 0.76, 0.84], "HeapGold": [0.92, 0.74, 0.28],
    "HeapComb": [0.20, 0.66, 0.74], "HeapMirror": [0.80, 0.92, 0.98],
    "HeapLaundryFloor": [0.66, 0.70, 0.82], "HeapLaundryWall": [0.96, 0.92, 0.86], "HeapSockRed": [0.88, 0.24, 0.26],
    "HeapSockBlue": [0.26, 0.42, 0.86], "HeapShirtYellow": [0.99, 0.82, 0.24], "HeapShirtGreen": [0.36, 0.72, 0.42],
    "HeapPeg": [0.88, 0.70, 0.46], "HeapSpring": [0.60, 0.62, 0.66],
    "HeapDetergent": [0.98, 0.50, 0.16], "HeapWasher": [0.94, 0.94, 0.96], "HeapDoorGlass": [0.46, 0.64, 0.82],
})

# ---------------------------------------------------------------- garden
MESHES["heap_gnome"] = [P("cylinder", (0, .05, 0), (.22, .1), 0), P("cone", (0, .15, 0), (.22, .16), 0),
                        P("sphere", (0, .27, 0), (.13, .13, .13), 1), P("cone", (0, .22, -.05), (.12, .12), 2, (180, 0, 0)),
                        P("cone", (0, .39, 0), (.15, .18), 3), P("sphere", (0, .28, -.065), (.04, .04, .03), 1)]
MESHES["heap_snail"] = [P("capsule", (0, .04, -.02), (.09, .36), 0, (90, 0, 0)),
                        P("sphere", (0, .14, .05), (.24, .24, .16), 1), P("sphere", (0, .14, .05), (.14, .14, .17), 2),
                        P("cylinder", (-.03, .13, -.17), (.02, .1), 0), P("cylinder", (.03, .13, -.17), (.02, .1), 0),
                        P("sphere", (-.03, .185, -.17), (.035, .035, .035), 3),
                        P("sphere", (.03, .185, -.17), (.035, .035, .035), 3)]
MESHES["heap_ladybug"] = [P("sphere", (0, .07, .02), (.26, .15, .3), 0), P("sphere", (0, .06, -.14), (.13, .1, .1), 1),
                          P("cube", (0, .14, .03), (.012, .012, .26), 1),
                          P("sphere", (-.06, .13, -.03), (.06, .03, .06), 1), P("sphere", (.06, .13, -.03), (.06, .03, .06), 1),
                          P("sphere", (-.07, .12, .08), (.05, .03, .05), 1), P("sphere", (.07, .12, .08), (.05, .03, .05), 1)]
MESHES["heap_tulip"] = [P("cylinder", (0, .12, 0), (.03, .24), 0), P("sphere", (0, .3, 0), (.15, .17, .15), 1),
                        P("cone", (-.04, .38, 0), (.06, .08), 1), P("cone", (.04, .38, 0), (.06, .08), 1),
                        P("cone", (0, .38, .04), (.06, .08), 1),
                        P("sphere", (.05, .1, 0), (.12, .03, .05), 0, (0, 0, 50)), P("cylinder", (0, .01, 0), (.12, .02), 0)]
MESHES["heap_pinecone"] = [P("cone", (0, .05, 0), (.14, .1), 0, (180, 0, 0)), P("cylinder", (0, .12, 0), (.22, .06), 1),
                           P("cylinder", (0, .175, 0), (.19, .05), 0), P("cylinder", (0, .22, 0), (.15, .045), 1),
                           P("cone", (0, .28, 0), (.12, .09), 0)]
MESHES["heap_birdhouse"] = [P("cube", (0, .13, 0), (.22, .26, .22), 0),
                            P("cube", (-.075, .29, 0), (.18, .025, .28), 1, (0, 0, 40)),
                            P("cube", (.075, .29, 0), (.18, .025, .28), 1, (0, 0, -40)),
                            P("cylinder", (0, .17, -.112), (.07, .01), 2, (90, 0, 0)),
                            P("cylinder", (0, .09, -.14), (.02, .07), 1, (90, 0, 0))]
MESHES["heap_flowerpot"] = [P("cylinder", (0, .09, 0), (.22, .18), 0), P("cylinder", (0, .18, 0), (.27, .05), 0),
                            P("cylinder", (0, .2, 0), (.21, .01), 1), P("sphere", (0, .27, 0), (.2, .14, .2), 2),
                            P("sphere", (0, .34, 0), (.08, .08, .08), 3)]
MESHES["heap_strawberry"] = [P("sphere", (0, .13, 0), (.22, .22, .22), 0), P("cone", (0, .05, 0), (.17, .12), 0, (180, 0, 0)),
                             P("cylinder", (0, .235, 0), (.17, .02), 1), P("cylinder", (0, .27, 0), (.02, .06), 1),
                             P("sphere", (-.06, .15, -.08), (.025, .025, .025), 2),
                             P("sphere", (.06, .11, -.08), (.025, .025, .025), 2),
                             P("sphere", (0, .18, -.1), (.025, .025, .025), 2)]

# ---------------------------------------------------------------- workshop
MESHES["heap_paintcan"] = [P("cylinder", (0, .14, 0), (.26, .28), 0), P("cylinder", (0, .285, 0), (.27, .02), 1),
                           P("cylinder", (0, .13, 0), (.265, .12), 2), P("cube", (0, .25, -.13), (.05, .07, .012), 0),
                           P("torus", (0, .3, 0), (.24, .24, .24), 1, (90, 0, 0))]
MESHES["heap_gear"] = [P("cylinder", (0, .04, 0), (.3, .08), 0), P("cylinder", (0, .045, 0), (.09, .085), 1)] + [
    P("cube", (.165 * math.cos(math.radians(a)), .04, .165 * math.sin(math.radians(a))), (.07, .08, .06), 0, (0, -a, 0))
    for a in range(0, 360, 45)]
MESHES["heap_nut"] = [P("cube", (0, .05, 0), (.22, .1, .127), 0, (0, a, 0)) for a in (0, 60, 120)] + [
    P("cylinder", (0, .055, 0), (.1, .1), 1)]
MESHES["heap_wingnut"] = MESHES["heap_nut"] + [P("cube", (-.14, .12, 0), (.1, .14, .03), 0, (0, 0, 20)),
                                               P("cube", (.14, .12, 0), (.1, .14, .03), 0, (0, 0, -20))]
MESHES["heap_tapemeasure"] = [P("cylinder", (0, .13, 0), (.26, .11), 0, (90, 0, 0)), P("cube", (0, .06, 0), (.26, .12, .11), 0),
                              P("cylinder", (0, .13, -.058), (.1, .01), 1, (90, 0, 0)),
                              P("cube", (.15, .02, 0), (.1, .012, .07), 2), P("cube", (.2, .035, 0), (.012, .04, .07), 2)]
MESHES["heap_drill"] = [P("cube", (0, .2, .02), (.11, .14, .3), 0), P("cube", (0, .09, .08), (.09, .2, .09), 1),
                        P("cube", (0, .02, .09), (.12, .05, .14), 0), P("cylinder", (0, .2, -.16), (.08, .07), 1, (90, 0, 0)),
                        P("cylinder", (0, .2, -.24), (.02, .1), 2, (90, 0, 0))]
MESHES["heap_spiritlevel"] = [P("cube", (0, .04, 0), (.52, .08, .08), 0), P("cube", (0, .06, 0), (.1, .05, .085), 1),
                              P("cube", (-.245, .04, 0), (.03, .085, .085), 2), P("cube", (.245, .04, 0), (.03, .085, .085), 2)]
MESHES["heap_oilcan"] = [P("cylinder", (0, .08, 0), (.22, .16), 0), P("cone", (0, .2, 0), (.22, .1), 0),
                         P("cylinder", (0, .27, -.08), (.025, .22), 1, (-55, 0, 0)), P("torus", (0, .12, .12), (.14, .14, .14), 1, (0, 0, 90))]
MESHES["heap_toolbox"] = [P("cube", (0, .08, 0), (.36, .16, .2), 0), P("cube", (0, .175, 0), (.37, .03, .21), 1),
                          P("cube", (0, .25, 0), (.18, .025, .03), 2), P("cube", (-.08, .215, 0), (.02, .06, .03), 2),
                          P("cube", (.08, .215, 0), (.02, .06, .03), 2), P("cube", (0, .12, -.102), (.06, .04, .01), 2)]

# ---------------------------------------------------------------- bathroom
MESHES["heap_shampoo"] = [P("cube", (0, .15, 0), (.17, .3, .09), 0), P("cylinder", (0, .32, 0), (.08, .05), 1),
                          P("cube", (0, .36, -.01), (.06, .04, .05), 1), P("cube", (0, .14, -.046), (.12, .12, .005), 2)]
MESHES["heap_sponge"] = [P("cube", (0, .05, 0), (.28, .1, .18), 0), P("cube", (0, .12, 0), (.28, .04, .18), 1),
                         P("sphere", (-.07, .05, -.09), (.03, .03, .01), 2), P("sphere", (.06, .04, -.09), (.025, .025, .01), 2)]
MESHES["heap_polish"] = [P("cylinder", (0, .06, 0), (.14, .12), 0), P("cylinder", (0, .125, 0), (.06, .02), 1),
                         P("cylinder", (0, .19, 0), (.07, .12), 1)]
MESHES["heap_towel"] = [P("cube", (0, .055, 0), (.32, .11, .22), 0), P("cube", (0, .055, 0), (.325, .03, .225), 1),
                        P("cylinder", (.16, .055, 0), (.11, .22), 0, (90, 0, 0))]
MESHES["heap_toiletroll"] = [P("cylinder", (0, .11, 0), (.22, .22), 0), P("cylinder", (0, .11, 0), (.08, .222), 1),
                             P("cube", (.11, .06, -.04), (.01, .1, .1), 0)]
MESHES["heap_hairdryer"] = [P("cylinder", (0, .2, 0), (.14, .28), 0, (90, 0, 0)), P("cylinder", (0, .2, -.16), (.1, .06), 1, (90, 0, 0)),
                            P("cube", (0, .09, .06), (.07, .18, .08), 0, (-15, 0, 0)), P("cylinder", (0, .2, .145), (.12, .01), 1, (90, 0, 0))]
MESHES["heap_perfume"] = [P("sphere", (0, .1, 0), (.2, .2, .12), 0), P("cylinder", (0, .21, 0), (.05, .04), 1),
                          P("sphere", (0, .26, 0), (.09, .09, .09), 1)]
MESHES["heap_comb"] = [P("cube", (0, .02, .045), (.34, .04, .05), 0)] + [
    P("cube", (-.15 + .03 * k, .015, -.02), (.015, .03, .09), 0) for k in range(11)]

# ---------------------------------------------------------------- laundry
MESHES["heap_sock"] = [P("capsule", (0, .05, .05), (.11, .3), 0, (90, 0, 0)), P("capsule", (.08, .05, -.1), (.11, .22), 0, (0, 0, 90)),
                       P("cylinder", (0, .05, .19), (.12, .06), 1, (90, 0, 0)), P("sphere", (.18, .05, -.1), (.09, .1, .11), 1)]
MESHES["heap_stripysock"] = MESHES["heap_sock"] + [P("cylinder", (0, .05, z), (.115, .03), 1, (90, 0, 0))
                                                   for z in (-.02, .06, .12)]
MESHES["heap_tshirt"] = [  # folded, as it comes off the line
    P("cube", (0, .04, 0), (.3, .08, .3), 0), P("cube", (0, .082, -.11), (.12, .006, .05), 1),
    P("cube", (-.09, .081, .02), (.008, .004, .24), 1), P("cube", (.09, .081, .02), (.008, .004, .24), 1),
    P("cube", (0, .05, -.151), (.3, .02, .005), 1)]
MESHES["heap_peg"] = [P("cube", (0, .04, -.02), (.09, .05, .36), 0), P("cube", (0, .1, -.02), (.09, .05, .36), 0),
                      P("cylinder", (0, .07, .03), (.09, .1), 1, (0, 0, 90))]
MESHES["heap_cap"] = [P("sphere", (0, .1, .03), (.28, .2, .28), 0), P("cylinder", (0, .02, .03), (.28, .04), 0),
                      P("cube", (0, .02, -.16), (.22, .02, .14), 0), P("sphere", (0, .2, .03), (.05, .03, .05), 1),
                      P("cylinder", (0, .04, .03), (.285, .02), 1)]
MESHES["heap_detergent"] = [P("cube", (0, .16, 0), (.26, .32, .14), 0), P("cube", (0, .15, -.071), (.18, .12, .005), 1),
                            P("cube", (0, .34, 0), (.12, .04, .03), 2)]

KINDS = {  # name -> (mesh, materials, scale)
    "Teddy": ("teddy", ["TeddyFur", "TeddyTan", "TeddyBow", "TeddyEye"], 2.0),
    "Ball": ("ball", ["ToyRed", "ToyYellow"], 1.4),
    "Block": ("block", ["ToyBlue", "ToyYellow"], 1.4),
    "Duck": ("duck", ["DuckYellow", "DuckBeak"], 1.54),
    "Car": ("car", ["ToyRed", "ToyBlue", "Tyre"], 1.4),
    "Rocket": ("rocket", ["RocketWhite", "ToyRed", "ToyBlue"], 1.4),
    "Drum": ("drum", ["ToyGreen", "DrumSkin", "WoodHoney"], 1.4),
    "Top": ("top", ["ToyRed", "ToyYellow", "WoodHoney"], 1.4),
    "Crayon": ("crayon", ["Crayon", "Crayon", "Paper"], 1.54),
    "Book": ("book", ["BookRed", "BookPages", "BookGold"], 1.68),
    "Cup": ("cup", ["CupBlue", "Coffee", "Porcelain"], 2.1),
    "Apple": ("apple", ["AppleRed", "AppleStem", "AppleLeaf"], 1.96),
    "Bottle": ("bottle", ["BottleGlass", "BottleCork", "BottleLabel", "BottleDot"], 1.68),
    "Banana": ("banana", ["BananaYellow", "BananaTip"], 1.68),
    "Orange": ("orange", ["OrangePeel", "LeafDark"], 1.4),
    "Egg": ("egg", ["EggShell"], 1.54),
    "Mug": ("mug", ["MugRed", "Coffee"], 1.4),
    "Jar": ("jar", ["Glass", "Handle", "Paper"], 1.4),
    "Donut": ("donut", ["Dough", "Icing"], 1.4),
    "Cheese": ("cheese", ["Cheese", "Dough"], 1.4),
    # Lookalikes share a shape and differ in a colour or a part: the more a set has, the harder it is.
    "Gnome": ("heap_gnome", ["HeapGnomeCoat", "HeapSkin", "HeapBeard", "HeapGnomeRed"], 1.5),
    "Green Gnome": ("heap_gnome", ["HeapGnomeCoat", "HeapSkin", "HeapBeard", "HeapGnomeGreen"], 1.5),
    "Snail": ("heap_snail", ["HeapSnail", "HeapShell", "HeapShellBand", "HeapBugBlack"], 1.4),
    "Ladybug": ("heap_ladybug", ["HeapBugRed", "HeapBugBlack"], 1.6),
    "Tulip": ("heap_tulip", ["HeapStem", "HeapTulipRed"], 1.4),
    "Yellow Tulip": ("heap_tulip", ["HeapStem", "HeapTulipYellow"], 1.4),
    "Pine Cone": ("heap_pinecone", ["HeapCone", "HeapConeLight"], 1.5),
    "Birdhouse": ("heap_birdhouse", ["HeapBirdhouse", "HeapRoof", "HeapBugBlack"], 1.4),
    "Flower Pot": ("heap_flowerpot", ["Terracotta", "Soil", "HeapHedge", "FlowerPink"], 1.4),
    "Strawberry": ("heap_strawberry", ["HeapStrawberry", "HeapStem", "HeapSeed"], 1.5),
    "Red Paint": ("heap_paintcan", ["HeapPaintRed", "HeapSteel", "Paper"], 1.4),
    "Blue Paint": ("heap_paintcan", ["HeapPaintBlue", "HeapSteel", "Paper"], 1.4),
    "Gear": ("heap_gear", ["HeapSteel", "HeapHole"], 1.5),
    "Brass Gear": ("heap_gear", ["Brass", "HeapHole"], 1.5),
    "Nut": ("heap_nut", ["HeapSteel", "HeapHole"], 1.6),
    "Wing Nut": ("heap_wingnut", ["HeapSteel", "HeapHole"], 1.6),
    "Tape Measure": ("heap_tapemeasure", ["HeapTape", "HeapHole", "HeapSteel"], 1.5),
    "Drill": ("heap_drill", ["HeapDrill", "HeapHole", "HeapSteel"], 1.4),
    "Spirit Level": ("heap_spiritlevel", ["HeapLevel", "HeapBubble", "HeapHole"], 1.4),
    "Oil Can": ("heap_oilcan", ["HeapOilCan", "HeapSteel"], 1.4),
    "Toolbox": ("heap_toolbox", ["HeapToolbox", "HeapToolboxLid", "HeapHole"], 1.4),
    "Shampoo": ("heap_shampoo", ["HeapShampoo", "HeapCap", "Paper"], 1.4),
    "Conditioner": ("heap_shampoo", ["HeapConditioner", "HeapCap", "Paper"], 1.4),
    "Sponge": ("heap_sponge", ["HeapSponge", "HeapSponge", "HeapCone"], 1.4),
    "Scourer": ("heap_sponge", ["HeapSponge", "HeapScourer", "HeapCone"], 1.4),
    "Red Polish": ("heap_polish", ["HeapPolishRed", "HeapBugBlack"], 1.7),
    "Pink Polish": ("heap_polish", ["HeapPolishPink", "HeapBugBlack"], 1.7),
    "Towel": ("heap_towel", ["HeapTowelWhite", "HeapTowelBlue"], 1.4),
    "Blue Towel": ("heap_towel", ["HeapTowelBlue", "HeapTowelWhite"], 1.4),
    "Toilet Roll": ("heap_toiletroll", ["HeapTissue", "HeapConeLight"], 1.4),
    "Hair Dryer": ("heap_hairdryer", ["HeapDryer", "HeapHole"], 1.4),
    "Perfume": ("heap_perfume", ["HeapPerfume", "HeapGold"], 1.5),
    "Comb": ("heap_comb", ["HeapComb"], 1.5),
    "Red Sock": ("heap_sock", ["HeapSockRed", "HeapTowelWhite"], 1.4),
    "Blue Sock": ("heap_sock", ["HeapSockBlue", "HeapTowelWhite"], 1.4),
    "Stripy Sock": ("heap_stripysock", ["HeapSockRed", "HeapTowelWhite"], 1.4),
    "T-Shirt": ("heap_tshirt", ["HeapShirtYellow", "HeapTowelWhite"], 1.4),
    "Green Shirt": ("heap_tshirt", ["HeapShirtGreen", "HeapTowelWhite"], 1.4),
    "Peg": ("heap_peg", ["HeapPeg", "HeapSpring"], 1.6),
    "Cap": ("heap_cap", ["HeapPaintBlue", "HeapTowelWhite"], 1.4),
    "Powder": ("heap_detergent", ["HeapDetergent", "Paper", "HeapToolboxLid"], 1.4),
}

INTERACTIVE_LAYER = 8

# The fixed camera of match and sort levels: looking down on the room from the player's side.
CAMERA_PITCH = 58
CAMERA_TARGET = (0, 0, 0.5)
CAMERA_DISTANCE = 7.0
CAMERA_FOV = 60
REFERENCE = (1080, 1920)


def camera_position():
    p = math.radians(CAMERA_PITCH)
    forward = (0, -math.sin(p), math.cos(p))
    return [CAMERA_TARGET[i] - forward[i] * CAMERA_DISTANCE for i in range(3)]


HOLD_DEPTH = 3.5  # how far in front of the lens a carried object hangs


def carried_point(world):
    """Where an object carried with the finger over `world` hangs: on the view ray through that
    point, HOLD_DEPTH in front of the camera."""
    p = math.radians(CAMERA_PITCH)
    c = camera_position()
    d = [world[i] - c[i] for i in range(3)]
    depth = d[1] * -math.sin(p) + d[2] * math.cos(p)
    return [c[i] + d[i] * HOLD_DEPTH / depth for i in range(3)]


def screen_point(world):
    """Where a world point appears on the reference screen, in pixels from its centre."""
    p = math.radians(CAMERA_PITCH)
    c = camera_position()
    d = [world[i] - c[i] for i in range(3)]
    # The camera's axes: x right, y up, z forward.
    y_axis = (0, math.cos(p), math.sin(p))
    z_axis = (0, -math.sin(p), math.cos(p))
    x, y, z = d[0], sum(d[i] * y_axis[i] for i in range(3)), sum(d[i] * z_axis[i] for i in range(3))
    t = math.tan(math.radians(CAMERA_FOV) / 2)
    aspect = REFERENCE[0] / REFERENCE[1]
    return [rnd(x / (z * t * aspect) * REFERENCE[0] / 2, 1), rnd(y / (z * t) * REFERENCE[1] / 2, 1)]


def camera(background):
    return {"name": "Main Camera", "tag": "MainCamera", "position": rnd(camera_position(), 3),
            "rotation": [CAMERA_PITCH, 0, 0],
            "components": [{"type": "Camera", "fieldOfView": CAMERA_FOV, "nearClipPlane": 0.3, "farClipPlane": 40,
                            "backgroundColor": background}]}


def light():
    return {"name": "Directional Light", "rotation": [50, -30, 0],
            "components": [{"type": "Light", "lightType": 0, "color": [1, 0.97, 0.92, 1], "intensity": 0.9}]}


def box(name, position, size, material, collider=True, **extra):
    node = {"name": name, "position": rnd(position, 3), "scale": rnd(size, 3),
            "components": [{"type": "MeshRenderer", "mesh": "cube", "materials": [material]}]}
    if collider:
        node["components"].append({"type": "BoxCollider"})
    node.update(extra)
    return node


def fence(name, position, size):
    """An unseen wall above a low one: nothing that is thrown or bounced leaves the room."""
    return {"name": name, "position": rnd(position, 3), "scale": rnd(size, 3), "components": [{"type": "BoxCollider"}]}


def prop(name, mesh, position, size, material, rotation=None):
    """Dressing that tells the room: drawn only, nothing collides with it."""
    node = {"name": name, "position": rnd(position, 3), "scale": rnd(scale_for(mesh, size), 3),
            "components": [{"type": "MeshRenderer", "mesh": mesh, "materials": [material]}]}
    if rotation:
        node["rotation"] = rotation
    return node


def garden_dressing():
    hedge = [prop("Hedge", "cube", (0, 1.55, 4.45), (6, .6, .7), "HeapHedge")]
    hedge += [prop("Bush", "sphere", (x, 1.85, 4.4), (.8, .55, .7), "HeapHedge") for x in (-2.2, -1.1, 0, 1.1, 2.2)]
    flowers = [prop("Flower", "sphere", (side * 2.0, .86, z), (.16, .12, .16), colour)
               for side in (-1, 1) for z, colour in ((-2.4, "FlowerPink"), (-1.2, "FlowerYellow"), (0, "FlowerWhite"),
                                                     (1.2, "FlowerPink"), (2.4, "FlowerYellow"), (3.5, "FlowerWhite"))]
    posts = [prop("Fence Post", "cube", (x, 1.35, 3.92), (.12, .14, .12), "HeapFence") for x in (-1.5, -.5, .5, 1.5)]
    return hedge + flowers + posts


def workshop_dressing():
    shelf = [prop("Tool Shelf", "cube", (0, 1.7, 4.35), (3.4, .05, .5), "WoodWalnut")]
    shelf += [prop("Tin", "cylinder", (x, 1.86, 4.35), (.26, .28), colour)
              for x, colour in ((-1.4, "HeapPaintRed"), (-1.05, "HeapPaintBlue"), (.9, "HeapLevel"), (1.3, "HeapDrill"))]
    shelf += [prop("Jar of Screws", "cylinder", (x, 1.84, 4.35), (.18, .24), "Glass") for x in (-.4, -.15, .1)]
    tools = [prop("Hanging Saw", "cube", (-.9, .95, 3.89), (.7, .2, .02), "HeapSteel"),
             prop("Saw Handle", "cube", (-.5, .95, 3.88), (.16, .2, .03), "WoodHoney"),
             prop("Hanging Mallet", "cube", (.7, 1.0, 3.89), (.3, .14, .03), "WoodHoney"),
             prop("Mallet Handle", "cube", (.7, .76, 3.89), (.05, .36, .03), "WoodWalnut")]
    return shelf + tools


def bathroom_dressing():
    grout = [prop("Grout", "cube", (x, .003, .4), (.02, .004, 9.6), "HeapTileWall") for x in (-1.2, -.6, 0, .6, 1.2)]
    grout += [prop("Grout", "cube", (0, .003, z), (4, .004, .02), "HeapTileWall") for z in
              (-2.6, -2.0, -1.4, -.8, -.2, .4, 1.0, 1.6, 2.2, 2.8, 3.4)]
    mirror = [prop("Mirror Frame", "cube", (0, 1.75, 4.2), (1.5, 1.0, .06), "WoodWhite"),
              prop("Mirror", "cube", (0, 1.75, 4.16), (1.35, .85, .05), "HeapMirror"),
              prop("Tap", "cylinder", (0, 1.38, 3.98), (.06, .12), "Chrome")]
    return grout + mirror


def laundry_dressing():
    nodes = []
    for x in (-1.25, 0, 1.25):
        nodes += [prop("Washing Machine", "cube", (x, 1.3, 4.55), (1.0, 1.2, .8), "HeapWasher"),
                  prop("Door", "cylinder", (x, 1.3, 4.14), (.6, .02), "HeapDoorGlass", [90, 0, 0]),
                  prop("Door Ring", "cylinder", (x, 1.3, 4.145), (.7, .01), "Chrome", [90, 0, 0]),
                  prop("Dial", "cylinder", (x + .35, 1.8, 4.14), (.1, .02), "HeapHole", [90, 0, 0])]
    line = [prop("Washing Line", "cylinder", (0, 2.2, 3.6), (.02, 4.2), "HeapSpring", [0, 0, 90])]
    line += [prop("Hanging Towel", "cube", (x, 1.98, 3.6), (.4, .44, .02), colour)
             for x, colour in ((-1.3, "HeapTowelBlue"), (-.5, "HeapSockRed"), (.4, "HeapShirtYellow"), (1.2, "HeapTowelWhite"))]
    return nodes + line


def room(floor, wall, dressing=()):
    """Floor and low walls that keep the heap in view, fenced up high, and the room's own dressing."""
    return {"name": "Room", "children": list(dressing) + [
        fence("Back Fence", (0, 3.0, 4.0), (6, 6, 0.2)),
        fence("Left Fence", (-2.0, 3.0, 0.4), (0.2, 6, 9.6)),
        fence("Right Fence", (2.0, 3.0, 0.4), (0.2, 6, 9.6)),
        fence("Front Fence", (0, 3.0, -3.3), (6, 6, 0.2)),
        box("Floor", (0, -0.1, 0.4), (6, 0.2, 9.6), floor),
        box("Back Wall", (0, 0.6, 4.0), (6, 1.4, 0.2), wall),
        box("Left Wall", (-2.0, 0.35, 0.4), (0.2, 0.9, 9.6), wall),
        box("Right Wall", (2.0, 0.35, 0.4), (0.2, 0.9, 9.6), wall),
        box("Front Wall", (0, 0.2, -3.3), (6, 0.6, 0.2), wall),
    ]}


def kind_template(name):
    """A loose object: it tumbles, stacks and bounces, and can be picked with the finger."""
    mesh, mats, scale = KINDS[name]
    lo, hi = mesh_bounds(MESHES[mesh])
    return {
        "name": name, "active": False, "layer": INTERACTIVE_LAYER, "scale": scale,
        "components": [
            {"type": "MeshRenderer", "mesh": mesh, "materials": mats},
            {"type": "BoxCollider", "center": rnd([(hi[i] + lo[i]) / 2 for i in range(3)], 3),
             "size": rnd([hi[i] - lo[i] for i in range(3)], 3)},
            {"type": "Rigidbody", "mass": 1, "drag": 1.0, "angularDrag": 3.0},
            {"type": "DragRigidbody"},
        ],
    }


def door_clips():
    """The station's doors slide apart while a pair drops in, then close again."""
    closed = {"length": 0.1, "loop": False, "tracks": [
        {"property": "localPosition", "relative": True, "path": side, "keys": [{"time": 0, "value": [0, 0, 0]}]}
        for side in ("DoorLeft", "DoorRight")]}
    opening = {"length": 1.0, "loop": False, "tracks": [
        {"property": "localPosition", "relative": True, "path": side,
         "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.25, "value": [sign * 0.55, 0, 0]},
                  {"time": 0.75, "value": [sign * 0.55, 0, 0]}, {"time": 1.0, "value": [0, 0, 0]}]}
        for side, sign in (("DoorLeft", -1), ("DoorRight", 1))]}
    return {"station_doors_closed": closed, "station_doors_open": opening}


def station():
    """Two seats, a merge point and doors over the hole the pairs vanish into. The tall trigger
    catches an object carried over the station at the finger's depth."""
    marker = lambda name, pos: {"name": name, "position": rnd(pos, 3)}  # noqa: E731
    return {
        "name": "Match Station", "@id": "station", "position": [0, 0.35, -2.1],
        "components": [
            {"type": "BoxCollider", "@id": "stationTrigger", "isTrigger": True, "center": [0, 1.6, -0.25],
             "size": [2.4, 3.6, 0.9]},
            {"type": "BoxCollider", "center": [0, 0, 0], "size": [2.2, 0.7, 1.1]},
            {"type": "MatchObjects", "matchedEffect": "soundMatched", "matchedEffect1": "soundMatched2",
             "misMatchEffect": "soundRefused", "object1Pos": "seat1", "object2Pos": "seat2",
             "mergePos": "merge", "lookAtPos1": "look1", "lookAtPos2": "look2", "matchObjectsHandler": "handler",
             "doorAnimator": ["doors"]},
        ],
        "children": [
            box("Body", (0, 0, 0), (2.2, 0.7, 1.1), "StationBody", False),
            box("Top", (0, 0.36, 0), (2.3, 0.04, 1.2), "StationTop", False),
            box("Seat 1 Pad", (-0.6, 0.39, 0), (0.6, 0.02, 0.6), "SeatMark", False),
            box("Seat 2 Pad", (0.6, 0.39, 0), (0.6, 0.02, 0.6), "SeatMark", False),
            {"name": "Doors", "position": [0, 0.4, 0],
             "components": [{"type": "Animator", "@id": "doors", "states": [
                 {"name": "Closed", "clip": "station_doors_closed"},
                 {"name": "Open", "clip": "station_doors_open", "trigger": "DoorAnim"}]}],
             "children": [box("DoorLeft", (-0.25, 0, 0), (0.5, 0.05, 0.5), "Door", False),
                          box("DoorRight", (0.25, 0, 0), (0.5, 0.05, 0.5), "Door", False)]},
            dict(marker("Seat1", (-0.6, 0.75, 0)), **{"@id": "seat1"}),
            dict(marker("Seat2", (0.6, 0.75, 0)), **{"@id": "seat2"}),
            dict(marker("Merge", (0, 0.9, 0)), **{"@id": "merge"}),
            dict(marker("Look1", (-0.6, 0.75, -1)), **{"@id": "look1"}),
            dict(marker("Look2", (0.6, 0.75, -1)), **{"@id": "look2"}),
        ],
    }


def station_sounds():
    return [{"name": name, "components": [{"type": "AudioSource", "@id": f"sound{name}", "clip": clip,
                                            "playOnAwake": False}]}
            for name, clip in (("Matched", "coin"), ("Matched2", "win"), ("Refused", "fail"))]


def hud(level_type):
    return {"template": "HUD", "@id": "hud", "override": {"GameHandler": {"levelType": level_type}}}


def match_scene(title, kinds, floor, wall, background, allowed, to_collect, level_time, dressing=()):
    st = station()
    handler = {"type": "MatchObjectsHandler", "@id": "handler", "objectsParent": "candidates",
               "minRandomRange": [-1.4, 0.6, 0.4], "maxRandomRange": [1.4, 2.4, 3.2], "levelTime": level_time,
               "matchObjectCol": "stationTrigger", "objectsAllowed": allowed, "objectToCollect": to_collect,
               "matchCamera": "pointer"}
    pointer = {"type": "MatchCamera", "@id": "pointer", "matchObjects": "stationBehaviour",
               "layerMask": 1 << INTERACTIVE_LAYER, "pickUpSound": "pickUp"}
    st["components"][2]["@id"] = "stationBehaviour"
    cam = camera(background)
    cam["components"].append(pointer)
    cam["components"].append({"type": "AudioSource", "@id": "pickUp", "clip": "button", "playOnAwake": False})
    return {"objects": [
        cam, light(), room(floor, wall, dressing), st,
        {"name": "Station Sounds", "children": station_sounds()},
        {"name": title, "children": [{"name": "Candidates", "@id": "candidates",
                                      "children": [kind_template(k) for k in kinds]}]},
        {"name": "Level", "components": [handler]},
        hud(2),
    ]}


SETS = {  # theme -> (title, kinds, floor, wall, clear colour, dressing)
    "toy_room": ("Toy room", ["Teddy", "Ball", "Block", "Duck", "Car", "Rocket", "Drum", "Top", "Crayon", "Book"],
                 "ToyRoomFloor", "ToyRoomWall", [0.70, 0.82, 0.92, 1], ()),
    "kitchen": ("Kitchen", ["Cup", "Apple", "Bottle", "Banana", "Orange", "Egg", "Mug", "Jar", "Donut", "Cheese"],
                "KitchenFloor", "KitchenWall", [0.84, 0.90, 0.84, 1], ()),
    # Later sets hold more lookalikes (two gnomes, two tulips; ... four pairs of near twins).
    "garden": ("Garden", ["Gnome", "Green Gnome", "Snail", "Ladybug", "Tulip", "Yellow Tulip", "Pine Cone",
                          "Birdhouse", "Flower Pot", "Strawberry"],
               "HeapGrass", "HeapFence", [0.62, 0.82, 0.96, 1], garden_dressing()),
    "workshop": ("Workshop", ["Red Paint", "Blue Paint", "Gear", "Brass Gear", "Nut", "Wing Nut", "Tape Measure",
                              "Drill", "Spirit Level", "Oil Can", "Toolbox"],
                 "HeapConcrete", "HeapPegboard", [0.44, 0.40, 0.38, 1], workshop_dressing()),
    "bathroom": ("Bathroom", ["Shampoo", "Conditioner", "Sponge", "Scourer", "Red Polish", "Pink Polish", "Towel",
                              "Blue Towel", "Toilet Roll", "Hair Dryer", "Perfume", "Comb"],
                 "HeapTileFloor", "HeapTileWall", [0.80, 0.92, 0.94, 1], bathroom_dressing()),
}


def scene(level):
    """A match level scene for the curve entry `level`: `find` pairs to match against the clock."""
    title, kinds, floor, wall, background, dressing = SETS[level["room"]]
    return match_scene(title, kinds, floor, wall, background, level["find"], level["find"], level["time"], dressing)
