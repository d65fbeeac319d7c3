// Writes a synthetic IFC2X3 model of about the requested size: storeys of
// walls, each wall with a placement chain, an extruded rectangle body, an
// opening filled by a door, and a property set whose texts use the string
// escapes (\X2\, \S\, \X\, ''). With --ifc4 the same model in IFC4:
// predefined types on walls, openings and doors, and each door a
// triangulated face set over a point list, as IFC4 exporters write them.
//
//   reader_bench_generate OUT.ifc SIZE_MB [--ifc4]

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

class Writer {
 public:
  explicit Writer(std::FILE* f) : f_(f) {}
  // Ids come from a pre-increment, so the first record is #1 and ids are dense. That is why last()
  // is both the newest id and the count of records written. main prints it as the instance count.
  unsigned long long next() { return ++id_; }
  unsigned long long last() const { return id_; }
  template <class... A>
  unsigned long long rec(const char* fmt, A... args) {
    const unsigned long long id = next();
    std::fprintf(f_, "#%llu=", id);
    std::fprintf(f_, fmt, args...);
    std::fputs(";\n", f_);
    return id;
  }
  // The stream was opened with "wb" and is only appended to. So ftell is the number of bytes
  // written so far, and main compares it with the target size.
  long long bytes() const { return std::ftell(f_); }

 private:
  std::FILE* f_;
  unsigned long long id_ = 0;
};

// A 22-character IFC GlobalId made from a counter.
std::string guid(unsigned long long n) {
  // The counter is written in base 64 from the right, one alphabet character per digit, and unused
  // positions stay '0'. Example: n=65 gives s[21]='1', then n=1 gives s[20]='1'. An unsigned long
  // long needs at most 11 such digits, so the fixed '2' at s[0] never overwrites a digit.
  static const char* alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$";
  std::string s(22, '0');
  for (int i = 21; i >= 0 && n != 0; --i) {
    s[static_cast<std::size_t>(i)] = alphabet[n % 64];
    n /= 64;
  }
  // Setting the first character to '2' keeps it inside the 0–3 range that the first character of a
  // 22-character IFC GlobalId may take.
  s[0] = '2';
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  // --ifc4 is recognised only as the exact fourth argument. Any other fourth argument fails the
  // usage check below.
  const bool ifc4 = argc == 4 && std::strcmp(argv[3], "--ifc4") == 0;
  if (argc != 3 && !ifc4) {
    std::fprintf(stderr, "usage: %s OUT.ifc SIZE_MB [--ifc4]\n", argv[0]);
    return 2;
  }
  // SIZE_MB is counted in MiB: "5" gives 5242880 bytes. A non-numeric size makes atoll return 0,
  // and then neither loop runs, so only the header and project records are written.
  const long long target = std::atoll(argv[2]) * 1024LL * 1024LL;
  std::FILE* f = std::fopen(argv[1], "wb");
  if (f == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  std::fputs(
      "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('ViewDefinition [CoordinationView]'),'2;1');\n"
      "FILE_NAME('synthetic.ifc','2024-01-01T00:00:00',('Tessra bench'),('Tessra'),"
      "'reader_bench_generate','Tessra','');\n",
      f);
  std::fputs(ifc4 ? "FILE_SCHEMA(('IFC4'));\nENDSEC;\nDATA;\n" : "FILE_SCHEMA(('IFC2X3'));\nENDSEC;\nDATA;\n",
             f);
  // Attributes IFC4 appends to walls, openings and doors.
  const char* wall_tail = ifc4 ? ",.STANDARD." : "";
  const char* opening_tail = ifc4 ? ",.OPENING." : "";
  // Each tail starts with a comma and is pasted through %s after the last IFC2X3 attribute. For
  // IFC2X3 the tails are empty, so the same format strings serve both schemas.
  const char* door_tail = ifc4 ? ",.DOOR.,.SINGLE_SWING_LEFT.,$" : "";
  Writer w(f);
  unsigned long long guids = 0;
  // GlobalIds use their own counter, separate from instance ids, so every call yields a distinct
  // GlobalId.
  auto g = [&] { return guid(++guids); };

  const auto person = w.rec("IFCPERSON($,'Bench','Tessra',$,$,$,$,$)");
  const auto org = w.rec("IFCORGANIZATION($,'Tessra',$,$,$)");
  const auto po = w.rec("IFCPERSONANDORGANIZATION(#%llu,#%llu,$)", person, org);
  const auto app = w.rec("IFCAPPLICATION(#%llu,'1.0','Tessra bench','bench')", org);
  // Every rooted record below (project, spatial elements, products, relations, property set)
  // references this one owner history.
  const auto owner = w.rec("IFCOWNERHISTORY(#%llu,#%llu,$,.ADDED.,$,$,$,1700000000)", po, app);
  const auto origin = w.rec("IFCCARTESIANPOINT((0.,0.,0.))");
  const auto zdir = w.rec("IFCDIRECTION((0.,0.,1.))");
  const auto xdir = w.rec("IFCDIRECTION((1.,0.,0.))");
  // This one placement is reused as the context's world origin, the site and building placements,
  // the position of every extrusion and the door placement.
  const auto world = w.rec("IFCAXIS2PLACEMENT3D(#%llu,#%llu,#%llu)", origin, zdir, xdir);
  const auto ctx = w.rec("IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#%llu,$)", world);
  // Lengths are in millimetres, so 3000 is a storey height of three metres and 5000 is a wall
  // length.
  const auto mm = w.rec("IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.)");
  const auto rad = w.rec("IFCSIUNIT(*,.PLANEANGLEUNIT.,$,.RADIAN.)");
  const auto units = w.rec("IFCUNITASSIGNMENT((#%llu,#%llu))", mm, rad);
  const auto project = w.rec("IFCPROJECT('%s',#%llu,'Synthetic',$,$,$,$,(#%llu),#%llu)",
                             g().c_str(), owner, ctx, units);
  // The placement chain runs site (no parent) → building → storey → wall → opening → door. Each
  // level is relative to the one before.
  const auto site_pl = w.rec("IFCLOCALPLACEMENT($,#%llu)", world);
  const auto site = w.rec("IFCSITE('%s',#%llu,'Site',$,$,#%llu,$,$,.ELEMENT.,$,$,$,$,$)",
                          g().c_str(), owner, site_pl);
  const auto bld_pl = w.rec("IFCLOCALPLACEMENT(#%llu,#%llu)", site_pl, world);
  const auto building = w.rec("IFCBUILDING('%s',#%llu,'Building',$,$,#%llu,$,$,.ELEMENT.,$,$,$)",
                              g().c_str(), owner, bld_pl);
  w.rec("IFCRELAGGREGATES('%s',#%llu,$,$,#%llu,(#%llu))", g().c_str(), owner, project, site);
  w.rec("IFCRELAGGREGATES('%s',#%llu,$,$,#%llu,(#%llu))", g().c_str(), owner, site, building);

  // Walls sit 20 per row, in 10 rows. Example: i=47 gives x=7*5000=35000 and y=2*4000=8000.
  const int walls_per_storey = 200;
  // The size is checked before each storey and before each wall. So the last storey may hold fewer
  // than 200 walls, or none. The file overshoots the target by at most one wall's records, the
  // containment record and the trailer.
  for (int storey = 0; w.bytes() < target; ++storey) {
    const auto st_pt = w.rec("IFCCARTESIANPOINT((0.,0.,%d.))", storey * 3000);
    const auto st_ax = w.rec("IFCAXIS2PLACEMENT3D(#%llu,$,$)", st_pt);
    const auto st_pl = w.rec("IFCLOCALPLACEMENT(#%llu,#%llu)", bld_pl, st_ax);
    const auto st = w.rec(
        "IFCBUILDINGSTOREY('%s',#%llu,'Geschoss %d "
        "\\X2\\00DC\\X0\\ber',$,$,#%llu,$,$,.ELEMENT.,%d.)",
        g().c_str(), owner, storey, st_pl, storey * 3000);
    w.rec("IFCRELAGGREGATES('%s',#%llu,$,$,#%llu,(#%llu))", g().c_str(), owner, building, st);
    std::string contained;
    for (int i = 0; i < walls_per_storey && w.bytes() < target; ++i) {
      const double x = (i % 20) * 5000.0;
      const double y = (i / 20) * 4000.0;
      // Wall: placement chain storey -> wall, rectangle extrusion.
      const auto w_pt = w.rec("IFCCARTESIANPOINT((%.1f,%.1f,0.))", x, y);
      const auto w_ax = w.rec("IFCAXIS2PLACEMENT3D(#%llu,#%llu,#%llu)", w_pt, zdir, xdir);
      const auto w_pl = w.rec("IFCLOCALPLACEMENT(#%llu,#%llu)", st_pl, w_ax);
      // The profile is centred at (2500,100), so the 5000 x 200 rectangle covers x 0..5000 and y
      // 0..200 in wall coordinates. It is extruded 3000 up the z axis.
      const auto p_pt = w.rec("IFCCARTESIANPOINT((2500.,100.))");
      const auto p_ax = w.rec("IFCAXIS2PLACEMENT2D(#%llu,$)", p_pt);
      const auto prof = w.rec("IFCRECTANGLEPROFILEDEF(.AREA.,$,#%llu,5000.,200.)", p_ax);
      const auto solid = w.rec("IFCEXTRUDEDAREASOLID(#%llu,#%llu,#%llu,3000.)", prof, world, zdir);
      const auto rep =
          w.rec("IFCSHAPEREPRESENTATION(#%llu,'Body','SweptSolid',(#%llu))", ctx, solid);
      const auto shape = w.rec("IFCPRODUCTDEFINITIONSHAPE($,$,(#%llu))", rep);
      const auto wall = w.rec("IFCWALLSTANDARDCASE('%s',#%llu,'Wand %d',$,$,#%llu,#%llu,'%d'%s)",
                              g().c_str(), owner, i, w_pl, shape, i, wall_tail);
      // Opening in the wall, placed relative to it.
      const auto o_pt = w.rec("IFCCARTESIANPOINT((1000.,0.,0.))");
      const auto o_ax = w.rec("IFCAXIS2PLACEMENT3D(#%llu,$,$)", o_pt);
      const auto o_pl = w.rec("IFCLOCALPLACEMENT(#%llu,#%llu)", w_pl, o_ax);
      const auto op_pt = w.rec("IFCCARTESIANPOINT((450.,100.))");
      const auto op_ax = w.rec("IFCAXIS2PLACEMENT2D(#%llu,$)", op_pt);
      // The profile is centred at (450,100), so the 900 x 400 rectangle covers y -100..300. It
      // passes through both faces of the 200-thick wall. With the 1000 offset it covers wall x
      // 1000..1900.
      const auto op_prof = w.rec("IFCRECTANGLEPROFILEDEF(.AREA.,$,#%llu,900.,400.)", op_ax);
      const auto op_solid =
          w.rec("IFCEXTRUDEDAREASOLID(#%llu,#%llu,#%llu,2100.)", op_prof, world, zdir);
      const auto op_rep =
          w.rec("IFCSHAPEREPRESENTATION(#%llu,'Body','SweptSolid',(#%llu))", ctx, op_solid);
      const auto op_shape = w.rec("IFCPRODUCTDEFINITIONSHAPE($,$,(#%llu))", op_rep);
      const auto opening = w.rec("IFCOPENINGELEMENT('%s',#%llu,'Opening',$,$,#%llu,#%llu,$%s)",
                                 g().c_str(), owner, o_pl, op_shape, opening_tail);
      w.rec("IFCRELVOIDSELEMENT('%s',#%llu,$,$,#%llu,#%llu)", g().c_str(), owner, wall, opening);
      // Door filling the opening.
      const auto d_pl = w.rec("IFCLOCALPLACEMENT(#%llu,#%llu)", o_pl, world);
      unsigned long long d_shape = 0;
      if (ifc4) {
        // These are the eight corners of a 900 x 50 x 2100 box. The face set indexes them from 1,
        // with two triangles per side, 12 in all.
        const auto d_pts = w.rec(
            "IFCCARTESIANPOINTLIST3D(((0.,0.,0.),(900.,0.,0.),(900.,50.,0.),(0.,50.,0.),"
            "(0.,0.,2100.),(900.,0.,2100.),(900.,50.,2100.),(0.,50.,2100.)))");
        const auto d_faces = w.rec(
            "IFCTRIANGULATEDFACESET(#%llu,$,.T.,((1,3,2),(1,4,3),(5,6,7),(5,7,8),(1,2,6),(1,6,5),"
            "(2,3,7),(2,7,6),(3,4,8),(3,8,7),(4,1,5),(4,5,8)),$)",
            d_pts);
        const auto d_rep =
            w.rec("IFCSHAPEREPRESENTATION(#%llu,'Body','Tessellation',(#%llu))", ctx, d_faces);
        d_shape = w.rec("IFCPRODUCTDEFINITIONSHAPE($,$,(#%llu))", d_rep);
      }
      const std::string d_body = d_shape ? "#" + std::to_string(d_shape) : "$";
      const auto door = w.rec("IFCDOOR('%s',#%llu,'T\\S\\|r %d',$,$,#%llu,%s,$,2100.,900.%s)",
                              g().c_str(), owner, i, d_pl, d_body.c_str(), door_tail);
      w.rec("IFCRELFILLSELEMENT('%s',#%llu,$,$,#%llu,#%llu)", g().c_str(), owner, opening, door);
      // Property set with encoded strings.
      const auto p1 = w.rec(
          "IFCPROPERTYSINGLEVALUE('Bezeichnung',$,IFCLABEL('Au\\S\\_enwand \\X2\\03C0\\X0\\ "
          "%d'),$)",
          i);
      const auto p2 = w.rec("IFCPROPERTYSINGLEVALUE('IsExternal',$,IFCBOOLEAN(.T.),$)");
      const auto p3 =
          w.rec("IFCPROPERTYSINGLEVALUE('Note',$,IFCTEXT('It''s wall \\X\\A7%d'),$)", i);
      const auto p4 = w.rec(
          "IFCPROPERTYSINGLEVALUE('ThermalTransmittance',$,IFCTHERMALTRANSMITTANCEMEASURE(0.24),$"
          ")");
      const auto pset =
          w.rec("IFCPROPERTYSET('%s',#%llu,'Pset_WallCommon',$,(#%llu,#%llu,#%llu,#%llu))",
                g().c_str(), owner, p1, p2, p3, p4);
      // The one property set is attached to both the wall and the door of this iteration.
      w.rec("IFCRELDEFINESBYPROPERTIES('%s',#%llu,$,$,(#%llu,#%llu),#%llu)", g().c_str(), owner,
            wall, door, pset);
      // Wall and door ids are gathered as pairs, with no comma before the first one. Example: wall
      // 40 and door 52, then wall 75 and door 87, give "#40,#52,#75,#87".
      contained +=
          (contained.empty() ? "#" : ",#") + std::to_string(wall) + ",#" + std::to_string(door);
    }
    // The list is empty when the size check stopped the loop before the storey's first wall. In
    // that case no containment record with "()" is written.
    if (!contained.empty()) {
      w.rec("IFCRELCONTAINEDINSPATIALSTRUCTURE('%s',#%llu,$,$,(%s),#%llu)", g().c_str(), owner,
            contained.c_str(), st);
    }
  }
  // The trailer is written after the size loop ends, so the file is always closed off even though
  // it passes the target.
  std::fputs("ENDSEC;\nEND-ISO-10303-21;\n", f);
  // The size is read before fclose, because ftell needs the open stream.
  const long long size = w.bytes();
  std::fclose(f);
  std::printf("wrote %s: %lld bytes, %llu instances\n", argv[1], size, w.last());
  return 0;
}
