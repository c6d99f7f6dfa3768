#!/usr/bin/python3
# Writes the drawings "other_program_*.dxf" as another CAD program writes them
# (ezdxf, Debian's python3-ezdxf), one of each kind of entity the reader takes
# as a curve, with the kinds it leaves out beside them. Run once; the files
# are kept beside this script.
import ezdxf

def fill(doc):
    msp = doc.modelspace()
    msp.add_line((0, 0), (1000, 0), dxfattribs={"layer": "轴线"})
    # A rectangle whose right end is a half circle: bulge 1 on its second vertex.
    if doc.dxfversion > "AC1009":
        msp.add_lwpolyline([(0, 0, 0), (2000, 0, 1), (2000, 1000, 0), (0, 1000, 0)], format="xyb", close=True,
                           dxfattribs={"layer": "墙"})
    else:
        msp.add_polyline2d([(0, 0, 0, 0, 0), (2000, 0, 0, 0, 1), (2000, 1000, 0, 0, 0), (0, 1000, 0, 0, 0)],
                           format="xyseb", close=True, dxfattribs={"layer": "墙"})
    msp.add_circle((5000, 5000), 300, dxfattribs={"layer": "柱"})
    if doc.dxfversion > "AC1009":
        msp.add_ellipse((3000, 0), major_axis=(600, 0), ratio=0.5, dxfattribs={"layer": "其他"})
        msp.add_ellipse((3000, 2000), major_axis=(0, 400), ratio=0.5, start_param=0, end_param=3.14159265358979,
                        dxfattribs={"layer": "其他"})
        msp.add_spline([(0, 3000), (1000, 4000), (2000, 3000), (3000, 4000)], dxfattribs={"layer": "其他"})
        msp.add_open_spline([(0, 5000), (1000, 6000), (2000, 5000), (3000, 6000)], degree=3,
                            dxfattribs={"layer": "其他"})
        hatch = msp.add_hatch(color=2, dxfattribs={"layer": "填充"})
        hatch.paths.add_polyline_path([(0, 0), (400, 0), (400, 400), (0, 400)], is_closed=True)
        msp.add_mtext("{\\fSimSun|b0|i0|c134|p2;KZ1}\\PKZ2", dxfattribs={"layer": "标注", "char_height": 250,
                                                                          "insert": (6000, 0)})
        dim = msp.add_linear_dim(base=(0, -500), p1=(0, 0), p2=(2000, 0), dxfattribs={"layer": "尺寸"})
        dim.render()
    msp.add_solid([(7000, 0), (7400, 0), (7000, 400), (7400, 400)], dxfattribs={"layer": "柱"})
    msp.add_trace([(8000, 0), (8400, 0), (8000, 100), (8400, 100)], dxfattribs={"layer": "其他"})
    msp.add_text("KL1(2) 300x600", dxfattribs={"layer": "标注", "height": 300, "insert": (0, 7000)})

for version, name in (("R12", "r12"), ("R2000", "r2000"), ("R2018", "r2018")):
    doc = ezdxf.new(version)
    fill(doc)
    doc.saveas("other_program_%s.dxf" % name)
doc = ezdxf.new("R2013")
fill(doc)
doc.saveas("other_program_binary.dxf", fmt="bin")
