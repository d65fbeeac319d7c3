/*
 * Builds swept solids as meshes: build_solid dispatches on the IFC type, and only
 * IfcExtrudedAreaSolid is handled here. For it, the depth, the direction and the profile's areas
 * are read, prism_mesh sweeps those areas along the scaled direction, and the solid's Position
 * placement is applied last. prism_mesh gives each area two caps, one at z = 0 and one moved by
 * the sweep vector, plus one quad per edge of every loop.
 */
#include "solid.h"

#include "placement.h"
#include "profile.h"
#include "triangulate.h"

namespace tessra::kernel {

Mesh prism_mesh(const std::vector<Area>& areas, const Vec3& dir) {
  Mesh m;
  const bool flip = dir.z() < 0;  // sweeping downwards turns the caps over
  for (const Area& area : areas) {
    std::vector<Triangle> tris;
    triangulate(area, tris);
    std::vector<Vec3> ring;
    ring.reserve(area.outer.size());
    for (const Vec2& p : area.outer) ring.emplace_back(p.x(), p.y(), 0);
    for (const Loop2& h : area.holes)
      for (const Vec2& p : h) ring.emplace_back(p.x(), p.y(), 0);
    // The triangulator's indices count the outer points first and then each hole's points in
    // order, which matches `ring`. So bottom + t[k] and top + t[k] address the same point in each
    // cap copy.
    const auto bottom = static_cast<std::uint32_t>(m.positions.size());
    for (const Vec3& p : ring) m.positions.push_back(p);
    const auto top = static_cast<std::uint32_t>(m.positions.size());
    for (const Vec3& p : ring) m.positions.push_back(p + dir);
    for (const Triangle& t : tris) {
      if (!flip) {
        // The bottom cap takes each triangle reversed and the top cap takes it as given, so the
        // two caps face opposite ways.
        m.add_triangle(bottom + t[0], bottom + t[2], bottom + t[1]);
        m.add_triangle(top + t[0], top + t[1], top + t[2]);
      } else {
        m.add_triangle(bottom + t[0], bottom + t[1], bottom + t[2]);
        m.add_triangle(top + t[0], top + t[2], top + t[1]);
      }
    }
    // Sides: one quad per loop edge, with vertices of their own.
    auto side = [&](const Loop2& loop) {
      for (std::size_t i = 0, n = loop.size(); i < n; ++i) {
        // The modulo closes the loop: with n = 4 and i = 3, point 3 is joined back to point 0.
        const Vec3 a(loop[i].x(), loop[i].y(), 0), b(loop[(i + 1) % n].x(), loop[(i + 1) % n].y(), 0);
        const std::uint32_t v0 = m.add_vertex(a), v1 = m.add_vertex(b), v2 = m.add_vertex(b + dir),
                            v3 = m.add_vertex(a + dir);
        if (!flip) {
          m.add_triangle(v0, v1, v2);
          m.add_triangle(v0, v2, v3);
        } else {
          m.add_triangle(v0, v2, v1);
          m.add_triangle(v0, v3, v2);
        }
      }
    };
    side(area.outer);
    for (const Loop2& h : area.holes) side(h);
  }
  return m;
}

namespace {

bool extruded_area_solid(Context& ctx, InstanceIndex item, Part& out) {
  Entity e(ctx, item);
  const double depth = e.real("Depth");
  Vec3 dir = direction(ctx, e.ref("ExtrudedDirection"));
  if (dir.norm() < 1e-12) ctx.fail(item, "extrusion without a direction");
  if (!(depth > 0)) ctx.fail(item, "extrusion without depth");
  // The direction becomes the full sweep vector: (0, 0, 2) with depth 3 gives (0, 0, 3).
  dir = dir.normalized() * depth;
  const Profile p = profile(ctx, e.ref("SweptArea"));
  if (p.areas.empty()) ctx.fail(item, "profile without area");
  out.mesh = prism_mesh(p.areas, dir);
  // The mesh and the prism are built in profile coordinates here, before the Position placement is
  // applied.
  out.prism = Prism{p.areas, Transform::Identity(), dir};
  const Transform position = axis_placement(ctx, e.ref("Position"));
  out.transform(position);
  return true;
}

}  // namespace

bool build_solid(Context& ctx, InstanceIndex item, Part& out) {
  if (ctx.is(item, "IfcExtrudedAreaSolid")) return extruded_area_solid(ctx, item, out);
  return false;
}

}  // namespace tessra::kernel
