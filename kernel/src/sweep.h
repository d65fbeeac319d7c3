// Swept solids: a profile carried through a sequence of stations (its
// plane placed at each), and the IFC items built that way: extrusions,
// revolutions, sweeps along a curve on a plane and swept disks.
#pragma once

#include <optional>

#include "mesh.h"
#include "profile.h"

namespace tessra::kernel {

// The profile plane at one station: profile point (u, v) lands on
// origin + u x + v y.
struct Section {
  Vec3 origin = Vec3::Zero();
  Vec3 x = Vec3::UnitX();
  Vec3 y = Vec3::UnitY();
};

// Makes outer loops run counter-clockwise and holes clockwise.
void orient_areas(std::vector<Area>& areas);

// Walls between consecutive stations, and caps at the first and last
// station unless `closed` (the last station then joins the first). The
// profile's areas must be oriented (orient_areas); the triangles face
// outward when the stations advance along x cross y. `pinned` (one flag
// per profile point: areas' outer loops and holes in order, then the open
// curve) marks points that stay put at every station (on an axis of
// revolution), so they share one vertex. `complete` turns false when a
// cap could not be triangulated in full. With `end` (a profile with the
// same loops and point counts) the profile changes linearly from
// `profile` at the first station to `end` at the last; the caps keep
// `profile`'s triangles.
Mesh sweep_profile(const Profile& profile, const std::vector<Section>& sections, bool closed,
                   const std::vector<char>* pinned, bool& complete, const Profile* end = nullptr);

// The profile (in the xy plane) swept along `dir` (the full vector, not in
// the plane), facing outward; `end`, if given, is the profile at the top.
// The second form orients the areas first.
Mesh prism_mesh(const Profile& profile, const Vec3& dir, bool& complete, const Profile* end = nullptr);
Mesh prism_mesh(const std::vector<Area>& areas, const Vec3& dir);

// The profile (in the xy plane) turned about the axis through `point`
// along the unit `axis` (both in the xy plane) by `angle` radians, in
// `segments` steps; a full turn closes without caps. Faces outward.
// `end`, if given, is the profile at the last station (a full turn then
// keeps its caps: its ends differ).
Mesh revolve_profile(const Profile& profile, const Vec3& point, const Vec3& axis, double angle, int segments,
                     bool& complete, const Profile* end = nullptr);

// An end profile for `start` (tapered sweeps), oriented, with as many
// points in each loop as the start's (a loop divided otherwise is
// resampled evenly along its length from its first point); nullopt when
// the numbers of areas, holes or open-curve points differ.
std::optional<Profile> matching_end_profile(const Profile& start, Profile end);

// IfcExtrudedAreaSolid, IfcRevolvedAreaSolid, IfcSurfaceCurveSweptAreaSolid
// and IfcSweptDiskSolid. False for other types.
bool build_sweep(Context& ctx, InstanceIndex item, Part& out);

}  // namespace tessra::kernel
