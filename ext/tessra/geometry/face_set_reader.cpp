// Reading connected face sets, faceted breps and shell-based surface models.
#include "entry/schema_table.h"
#include "entry/type_symbols.h"
#include "geometry/model_access.h"
#include "geometry/readers.h"

namespace tessra::geometry {

namespace {

// The coordinates of a vertex point: its "VertexGeometry" point's list.
Point vertex_point(IDispatch* vertex) {
  if (!vertex) return {};
  Variant holder;
  IDispatch* point = read_object(plain_handle(vertex), "VertexGeometry", holder);
  return point ? read_point(plain_handle(point), "Coordinates") : Point{};
}

// Start and end vertex of an edge. An oriented edge derives both from its
// edge element (the file writes '*' for them, so the model holds none):
// they are then taken from that element, and the edge's own Orientation
// decides the order.
void edge_vertices(const DispHandle& edge, Point& start, Point& end) {
  Variant start_holder;
  Variant end_holder;
  IDispatch* s = read_object(edge, "EdgeStart", start_holder);
  IDispatch* e = read_object(edge, "EdgeEnd", end_holder);
  Variant element_holder;
  if (!s && !e) {
    if (IDispatch* element = read_object(edge, "EdgeElement", element_holder)) {
      const DispHandle element_edge = plain_handle(element);
      s = read_object(element_edge, "EdgeStart", start_holder);
      e = read_object(element_edge, "EdgeEnd", end_holder);
    }
  }
  start = vertex_point(s);
  end = vertex_point(e);
}

void fill_poly_loop(const DispHandle& loop, std::int32_t schema_id, PointList& points) {
  // IFC2x3 spells the list "Polygon", the earlier schemas "POLYGON"; the
  // other spelling is tried when the model knows the first one not.
  const char* name = schema_id == kSchemaIfc2x3 ? "Polygon" : "POLYGON";
  const char* other = schema_id == kSchemaIfc2x3 ? "POLYGON" : "Polygon";
  Variant list;
  if (!read_attribute(loop, name, list)) read_attribute(loop, other, list);
  for_each_member(loop, *list, [&](const Member& m) {
    if (m.object) points.push_back(read_point(plain_handle(m.object), "Coordinates"));
  });
}

void fill_edge_loop(const DispHandle& loop, PointList& points) {
  Variant edges;
  read_attribute(loop, "EdgeList", edges);
  for_each_member(loop, *edges, [&](const Member& m) {
    if (!m.object) return;
    const DispHandle edge = plain_handle(m.object);
    Point start;
    Point end;
    edge_vertices(edge, start, end);
    Variant orientation;
    read_attribute(edge, "Orientation", orientation);
    append_edge(points, start, end, truth_of(*orientation));
  });
}

PointList loop_points(IDispatch* loop_object, std::int32_t schema_id) {
  PointList points;
  if (!loop_object) return points;
  const DispHandle loop = plain_handle(loop_object);
  const ID type = type_of(loop);
  if (type == type_symbols.IfcPolyLoop) {
    fill_poly_loop(loop, schema_id, points);
  } else if (type == type_symbols.IfcVertexLoop) {
    Variant holder;
    if (IDispatch* vertex = read_object(loop, "LoopVertex", holder)) {
      points.push_back(vertex_point(vertex));
    }
  } else if (type == type_symbols.IfcEdgeLoop) {
    fill_edge_loop(loop, points);
  }
  return points;
}

}  // namespace

FaceList face_set_faces(const DispHandle& shell, std::int32_t schema_id) {
  FaceList faces;
  Variant list;
  read_attribute(shell, "CfsFaces", list);
  for_each_member(shell, *list, [&](const Member& face_member) {
    faces.emplace_back();
    if (!face_member.object) return;
    const DispHandle face = plain_handle(face_member.object);
    Variant bounds;
    read_attribute(face, "Bounds", bounds);
    for_each_member(face, *bounds, [&](const Member& bound_member) {
      if (!bound_member.object) return;
      const DispHandle bound = plain_handle(bound_member.object);
      const bool outer = type_of(bound) == type_symbols.IfcFaceOuterBound;
      Variant loop;
      PointList points = loop_points(read_object(bound, "Bound", loop), schema_id);
      Variant orientation;
      read_attribute(bound, "Orientation", orientation);
      add_bound(faces.back(), std::move(points), outer, truth_of(*orientation));
    });
  });
  return faces;
}

std::optional<FaceList> brep_faces(const DispHandle& brep) {
  Variant holder;
  IDispatch* outer = read_object(brep, "Outer", holder);
  if (!outer) return std::nullopt;
  return face_set_faces(handle_for(outer, brep), brep.schema_id);
}

std::optional<FaceList> surface_model_faces(const DispHandle& model) {
  Variant boundary;
  if (!read_attribute(model, "SbsmBoundary", boundary)) return std::nullopt;
  FaceList faces;
  bool any = false;
  for_each_member(model, *boundary, [&](const Member& m) {
    any = true;
    if (!m.object) return;
    FaceList shell = face_set_faces(handle_for(m.object, model), model.schema_id);
    for (Face& f : shell) faces.push_back(std::move(f));
  });
  if (!any) return std::nullopt;
  return faces;
}

}  // namespace tessra::geometry
