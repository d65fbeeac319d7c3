#include "profile_shapes.h"

#include <algorithm>
#include <cmath>

namespace tessra::kernel {

namespace {

// A polygon vertex and the radius of the arc that rounds it (0: sharp).
struct Corner {
  Vec2 p;
  double r = 0;
};

// Reads dimensions and fails with the attribute's name when one is
// unusable.
class Dimensions {
 public:
  Dimensions(Context& ctx, InstanceIndex def) : ctx_(ctx), def_(def), e_(ctx, def) {}
  // A required number (any sign).
  double value(std::string_view name) {
    const auto v = e_.optional_real(name);
    if (!v) ctx_.fail(def_, std::string(name) + " is missing or not a number");
    return *v;
  }
  double positive(std::string_view name) {
    const double v = value(name);
    if (!(v > 0)) ctx_.fail(def_, std::string(name) + " is not a positive length");
    return v;
  }
  // An optional length or radius: 0 when unset; negative fails.
  double optional(std::string_view name, double fallback = 0.0) {
    const auto v = e_.optional_real(name);
    if (!v) return fallback;
    if (*v < 0) ctx_.fail(def_, std::string(name) + " is negative");
    return *v;
  }
  // An optional slope: its tangent (0 when unset).
  double slope(std::string_view name) {
    const auto v = e_.optional_real(name);
    if (!v) return 0.0;
    const double a = ctx_.angle(*v);
    if (!(std::fabs(a) < kPi / 4)) ctx_.fail(def_, std::string(name) + " is too steep");
    return std::tan(a);
  }
  // Fails with `reason` unless `ok`.
  void require(bool ok, const char* reason) {
    if (!ok) ctx_.fail(def_, reason);
  }
  bool has(std::string_view name) const { return e_.optional_real(name).has_value(); }

 private:
  Context& ctx_;
  InstanceIndex def_;
  Entity e_;
};

// The crossing of the lines p + s d and q + t e.
Vec2 cross_lines(const Vec2& p, const Vec2& d, const Vec2& q, const Vec2& e) {
  const double det = d.x() * e.y() - d.y() * e.x();
  if (std::fabs(det) < 1e-15) return q;
  const Vec2 w = q - p;
  return p + (w.x() * e.y() - w.y() * e.x()) / det * d;
}

// The polygon with each corner rounded by its radius: an arc tangent to
// both edges. Fails when the arcs of an edge's two ends need more than the
// edge's length.
Loop2 rounded(Context& ctx, InstanceIndex def, const std::vector<Corner>& cs) {
  const std::size_t n = cs.size();
  for (std::size_t i = 0; i < n; ++i)
    if (!((cs[(i + 1) % n].p - cs[i].p).squaredNorm() > 0))
      ctx.fail(def, "profile dimensions make two corners coincide");
  std::vector<double> cut(n, 0.0);  // tangent length along each edge
  for (std::size_t i = 0; i < n; ++i) {
    if (!(cs[i].r > 0)) continue;
    const Vec2 u = (cs[(i + n - 1) % n].p - cs[i].p).normalized();
    const Vec2 v = (cs[(i + 1) % n].p - cs[i].p).normalized();
    const double angle = std::acos(std::clamp(u.dot(v), -1.0, 1.0));  // interior angle
    if (angle < 1e-6) ctx.fail(def, "profile has a spike where a corner is rounded");
    cut[i] = angle > kPi - 1e-9 ? 0.0 : cs[i].r / std::tan(angle / 2);
  }
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    const double length = (cs[j].p - cs[i].p).norm();
    if (cut[i] + cut[j] > length * (1 + 1e-9))
      ctx.fail(def, "a fillet or edge radius does not fit the profile");
  }
  Loop2 out;
  out.reserve(n * 4);
  for (std::size_t i = 0; i < n; ++i) {
    if (cut[i] <= 0) {
      out.push_back(cs[i].p);
      continue;
    }
    const Vec2 u = (cs[(i + n - 1) % n].p - cs[i].p).normalized();
    const Vec2 v = (cs[(i + 1) % n].p - cs[i].p).normalized();
    const Vec2 a = cs[i].p + cut[i] * u, b = cs[i].p + cut[i] * v;
    const double r = cs[i].r;
    const Vec2 centre = cs[i].p + (u + v).normalized() * std::sqrt(cut[i] * cut[i] + r * r);
    const double a0 = std::atan2(a.y() - centre.y(), a.x() - centre.x());
    const double a1 = std::atan2(b.y() - centre.y(), b.x() - centre.x());
    const double span = std::remainder(a1 - a0, 2 * kPi);
    const int steps = ctx.arc_segments(r, span);
    out.push_back(a);
    for (int k = 1; k < steps; ++k) {
      const double t = a0 + span * k / steps;
      out.emplace_back(centre.x() + r * std::cos(t), centre.y() + r * std::sin(t));
    }
    out.push_back(b);
  }
  return out;
}

std::vector<Corner> rectangle(double x, double y, double r) {
  return {{Vec2(-x / 2, -y / 2), r}, {Vec2(x / 2, -y / 2), r}, {Vec2(x / 2, y / 2), r},
          {Vec2(-x / 2, y / 2), r}};
}

// Mirror images of corners in x, appended in reverse order: the left half of
// a shape symmetric about the y axis from its right half (listed from the
// bottom up, counter-clockwise).
void mirror_left(std::vector<Corner>& cs) {
  for (std::size_t i = cs.size(); i-- > 0;) {
    const Corner c = cs[i];
    if (c.p.x() == 0) continue;
    cs.push_back({Vec2(-c.p.x(), c.p.y()), c.r});
  }
}

// I-shapes, symmetric or with a different top flange; the web on the y
// axis, the bounding box centred. A sloped flange's inner face runs
// through its thickness at the middle of its free width and thins towards
// the toe, where the edge radius rounds its inner corner.
std::vector<Corner> i_shape(Dimensions& d, bool asymmetric) {
  // The asymmetric shape names its bottom flange's dimensions as such in
  // IFC4; earlier schemas make it a subtype using the symmetric names.
  const bool named = asymmetric && d.has("BottomFlangeWidth");
  const double b = d.positive(named ? "BottomFlangeWidth" : "OverallWidth"), h = d.positive("OverallDepth");
  const double tw = d.positive("WebThickness"), tf = d.positive(named ? "BottomFlangeThickness" : "FlangeThickness");
  const double r = d.optional(named ? "BottomFlangeFilletRadius" : "FilletRadius");
  const double re = d.optional(named ? "BottomFlangeEdgeRadius" : "FlangeEdgeRadius");
  const double k = d.slope(named ? "BottomFlangeSlope" : "FlangeSlope");
  double bt = b, tft = tf, rt = r, ret = re, kt = k;
  if (asymmetric) {
    bt = d.positive("TopFlangeWidth");
    tft = d.optional("TopFlangeThickness", tf);
    rt = d.optional("TopFlangeFilletRadius", r);
    ret = d.optional("TopFlangeEdgeRadius");
    kt = d.slope("TopFlangeSlope");
    d.require(tft > 0, "TopFlangeThickness is not a positive length");
  }
  d.require(tw < std::min(b, bt), "WebThickness is not less than the flange width");
  // Inner faces of the flanges at the web (root) and at the toes.
  const double mid = (b + tw) / 4, mid_top = (bt + tw) / 4;
  const double root = -h / 2 + tf + (mid - tw / 2) * k, toe = -h / 2 + tf - (b / 2 - mid) * k;
  const double root_top = h / 2 - tft - (mid_top - tw / 2) * kt, toe_top = h / 2 - tft + (bt / 2 - mid_top) * kt;
  d.require(toe > -h / 2 && toe_top < h / 2, "FlangeSlope leaves no flange at the toes");
  d.require(root < root_top, "the flanges are as deep as the section or deeper");
  std::vector<Corner> cs{{Vec2(0, -h / 2)},
                         {Vec2(b / 2, -h / 2)},
                         {Vec2(b / 2, toe), re},
                         {Vec2(tw / 2, root), r},
                         {Vec2(tw / 2, root_top), rt},
                         {Vec2(bt / 2, toe_top), ret},
                         {Vec2(bt / 2, h / 2)},
                         {Vec2(0, h / 2)}};
  mirror_left(cs);
  return cs;
}

// An angle: the long leg (Depth) up the left, the other (Width) along the
// bottom; the bounding box centred.
std::vector<Corner> l_shape(Dimensions& d) {
  const double h = d.positive("Depth"), t = d.positive("Thickness");
  const double b = d.has("Width") ? d.positive("Width") : h;
  const double r = d.optional("FilletRadius"), re = d.optional("EdgeRadius");
  const double k = d.slope("LegSlope");
  d.require(t < std::min(b, h), "Thickness is not less than the legs");
  const double x0 = -b / 2, y0 = -h / 2;
  // The legs' inner faces, through their thickness at the middle of their
  // free length, thinning towards the toes by the slope.
  const Vec2 hp(x0 + t + (b - t) / 2, y0 + t), hd(1, -k);
  const Vec2 vp(x0 + t, y0 + t + (h - t) / 2), vd(-k, 1);
  const double toe_y = hp.y() - (x0 + b - hp.x()) * k;
  const double toe_x = vp.x() - (y0 + h - vp.y()) * k;
  d.require(toe_y > y0 && toe_x > x0, "LegSlope leaves no thickness at the toes");
  return {{Vec2(x0, y0)},
          {Vec2(x0 + b, y0)},
          {Vec2(x0 + b, toe_y), re},
          {cross_lines(hp, hd, vp, vd), r},
          {Vec2(toe_x, y0 + h), re},
          {Vec2(x0, y0 + h)}};
}

// A T: the flange on top, the web down the y axis; the bounding box
// centred.
std::vector<Corner> t_shape(Dimensions& d) {
  const double h = d.positive("Depth"), b = d.positive("FlangeWidth");
  const double tw = d.positive("WebThickness"), tf = d.positive("FlangeThickness");
  const double r = d.optional("FilletRadius"), rf = d.optional("FlangeEdgeRadius"),
               rw = d.optional("WebEdgeRadius");
  const double kw = d.slope("WebSlope"), kf = d.slope("FlangeSlope");
  d.require(tw < b, "WebThickness is not less than FlangeWidth");
  d.require(tf < h, "FlangeThickness is not less than Depth");
  // Web face through its thickness at mid-height, widening upwards; flange
  // underside through its thickness at the middle of its free width,
  // thinning towards the toes.
  const Vec2 wp(tw / 2, -tf / 2), wd(kw, 1);
  const Vec2 fp(tw / 2 + (b - tw) / 4, h / 2 - tf), fd(1, kf);
  const double foot = wp.x() - (h / 2 + wp.y()) * kw;
  const double toe_y = fp.y() + (b / 2 - fp.x()) * kf;
  d.require(foot > 0, "WebSlope leaves no web at the foot");
  d.require(toe_y < h / 2, "FlangeSlope leaves no flange at the toes");
  const Vec2 root = cross_lines(wp, wd, fp, fd);
  d.require(root.x() < b / 2 && root.y() > -h / 2, "the slopes make the web and flange miss");
  std::vector<Corner> cs{{Vec2(0, -h / 2)},          {Vec2(foot, -h / 2), rw}, {root, r},
                         {Vec2(b / 2, toe_y), rf}, {Vec2(b / 2, h / 2)},       {Vec2(0, h / 2)}};
  mirror_left(cs);
  return cs;
}

// A channel: the web down the left, the flanges pointing to +x; the
// bounding box centred.
std::vector<Corner> u_shape(Dimensions& d) {
  const double h = d.positive("Depth"), b = d.positive("FlangeWidth");
  const double tw = d.positive("WebThickness"), tf = d.positive("FlangeThickness");
  const double r = d.optional("FilletRadius"), re = d.optional("EdgeRadius");
  const double k = d.slope("FlangeSlope");
  d.require(tw < b, "WebThickness is not less than FlangeWidth");
  const double x0 = -b / 2;
  // Flange thickness at the middle of the free flange width, thinning
  // towards the toes.
  const double xm = x0 + tw + (b - tw) / 2;
  const double root = tf + (xm - x0 - tw) * k, toe = tf - (x0 + b - xm) * k;
  d.require(toe > 0, "FlangeSlope leaves no flange at the toes");
  d.require(2 * root < h, "the flanges are as deep as the section or deeper");
  return {{Vec2(x0, -h / 2)},
          {Vec2(b / 2, -h / 2)},
          {Vec2(b / 2, -h / 2 + toe), re},
          {Vec2(x0 + tw, -h / 2 + root), r},
          {Vec2(x0 + tw, h / 2 - root), r},
          {Vec2(b / 2, h / 2 - toe), re},
          {Vec2(b / 2, h / 2)},
          {Vec2(x0, h / 2)}};
}

// A cold-formed lipped channel: the web down the left, lips of length
// Girth turned inwards at the right; bends with the inner radius inside and
// the inner radius plus the wall thickness outside.
std::vector<Corner> c_shape(Dimensions& d) {
  const double h = d.positive("Depth"), b = d.positive("Width");
  const double t = d.positive("WallThickness"), g = d.positive("Girth");
  const double ri = d.optional("InternalFilletRadius");
  const double ro = ri > 0 ? ri + t : 0.0;
  d.require(2 * t < std::min(b, h), "WallThickness leaves no inside");
  d.require(g > t, "Girth is not longer than WallThickness");
  d.require(2 * g < h, "the lips meet (Girth is half the Depth or more)");
  const double x0 = -b / 2, x1 = b / 2, y0 = -h / 2, y1 = h / 2;
  return {{Vec2(x0, y0), ro},         {Vec2(x1, y0), ro},         {Vec2(x1, y0 + g)},
          {Vec2(x1 - t, y0 + g)},     {Vec2(x1 - t, y0 + t), ri}, {Vec2(x0 + t, y0 + t), ri},
          {Vec2(x0 + t, y1 - t), ri}, {Vec2(x1 - t, y1 - t), ri}, {Vec2(x1 - t, y1 - g)},
          {Vec2(x1, y1 - g)},         {Vec2(x1, y1), ro},         {Vec2(x0, y1), ro}};
}

// A Z: the web on the y axis, the top flange pointing to +x, the bottom
// one to -x; the bounding box centred.
std::vector<Corner> z_shape(Dimensions& d) {
  const double h = d.positive("Depth"), b = d.positive("FlangeWidth");
  const double tw = d.positive("WebThickness"), tf = d.positive("FlangeThickness");
  const double r = d.optional("FilletRadius"), re = d.optional("EdgeRadius");
  d.require(tw < b, "WebThickness is not less than FlangeWidth");
  d.require(2 * tf < h, "the flanges are as deep as the section or deeper");
  const double w = tw / 2;
  return {{Vec2(w - b, -h / 2)},         {Vec2(w, -h / 2)},
          {Vec2(w, h / 2 - tf), r},      {Vec2(b - w, h / 2 - tf), re},
          {Vec2(b - w, h / 2)},          {Vec2(-w, h / 2)},
          {Vec2(-w, -h / 2 + tf), r},    {Vec2(w - b, -h / 2 + tf), re}};
}

// A trapezium: the bottom edge BottomXDim long, the top edge TopXDim long
// and starting TopXOffset right of the bottom's left end; the bounding box
// centred.
std::vector<Corner> trapezium(Dimensions& d) {
  const double bottom = d.positive("BottomXDim"), top = d.positive("TopXDim");
  const double h = d.positive("YDim"), offset = d.value("TopXOffset");
  const double lo = std::min(0.0, offset), hi = std::max(bottom, offset + top);
  const double c = (lo + hi) / 2;
  return {{Vec2(-c, -h / 2)},
          {Vec2(bottom - c, -h / 2)},
          {Vec2(offset + top - c, h / 2)},
          {Vec2(offset - c, h / 2)}};
}

// The head of a crane rail, right half from its underside up to the crown:
// the head's side from `side_bottom` up, then the crown, an arc of
// `radius` through the top centre (flat when the radius is unset).
void rail_head(Context& ctx, Dimensions& d, std::vector<Corner>& cs, double half, double side_bottom,
               double top, double radius) {
  double side_top = top;
  if (radius > 0) {
    d.require(radius > half, "Radius is too small for the head's crown");
    side_top = top - (radius - std::sqrt(radius * radius - half * half));
  }
  d.require(side_top > side_bottom, "the head's crown reaches below its sides");
  cs.push_back({Vec2(half, side_bottom)});
  cs.push_back({Vec2(half, side_top)});
  if (radius > 0) {
    const double a0 = std::atan2(side_top - (top - radius), half);
    const double span = kPi / 2 - a0;
    const int n = ctx.arc_segments(radius, span);
    for (int k = 1; k < n; ++k) {
      const double a = a0 + span * k / n;
      cs.push_back({Vec2(radius * std::cos(a), top - radius + radius * std::sin(a))});
    }
  }
  cs.push_back({Vec2(0, top)});
}

// Crane rails, symmetric about the y axis, the bounding box centred. A
// rail of form A: a base BaseWidth2 wide, its edges BaseDepth1 high,
// narrowing to BaseWidth4 at BaseDepth2 and to the web at BaseDepth3; a
// head HeadWidth wide whose sides go down HeadDepth2 from the top and
// whose underside meets the web HeadDepth3 below the top. Form F has no
// separate base width: the base is as wide as the head.
std::vector<Corner> crane_rail(Context& ctx, Dimensions& d, bool form_a) {
  const double h = d.positive("OverallHeight"), k = d.positive("HeadWidth");
  const double tw = d.positive("WebThickness");
  const double hd2 = d.positive("HeadDepth2"), hd3 = d.positive("HeadDepth3");
  const double bd1 = d.positive("BaseDepth1"), bd2 = d.positive("BaseDepth2");
  const double radius = d.optional("Radius");
  double bw2 = k, bw4 = k, bd3 = bd2;
  if (form_a) {
    bw2 = d.positive("BaseWidth2");
    bw4 = d.positive("BaseWidth4");
    bd3 = d.positive("BaseDepth3");
    d.require(bw4 <= bw2 && tw < bw4, "the base widths do not narrow towards the web");
  }
  d.require(tw < k && tw < bw2, "WebThickness is not less than the head and base");
  d.require(bd1 < bd2 && bd2 <= bd3, "the base depths do not increase");
  d.require(hd2 < hd3 && bd3 < h - hd3, "the head and base depths overlap");
  const double y0 = -h / 2;
  std::vector<Corner> cs{{Vec2(0, y0)}, {Vec2(bw2 / 2, y0)}, {Vec2(bw2 / 2, y0 + bd1)}};
  if (form_a) cs.push_back({Vec2(bw4 / 2, y0 + bd2)});
  cs.push_back({Vec2(tw / 2, y0 + bd3)});
  cs.push_back({Vec2(tw / 2, h / 2 - hd3)});
  rail_head(ctx, d, cs, k / 2, h / 2 - hd2, h / 2, radius);
  mirror_left(cs);
  return cs;
}

Loop2 reversed(Loop2 loop) {
  std::reverse(loop.begin(), loop.end());
  return loop;
}

}  // namespace

// Full ellipses have a multiple of four segments, so that their extreme
// points (and the bounding box) are exact.
Loop2 ellipse_loop(Context& ctx, double a, double b) {
  const int n = (ctx.circle_segments(std::max(a, b)) + 3) / 4 * 4;
  Loop2 loop;
  loop.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double t = 2.0 * kPi * i / n;
    loop.emplace_back(a * std::cos(t), b * std::sin(t));
  }
  return loop;
}

bool parametric_profile(Context& ctx, InstanceIndex def, std::vector<Area>& out) {
  Area area;
  // Subtypes before their supertypes.
  if (ctx.is(def, "IfcRectangleHollowProfileDef")) {
    Dimensions d(ctx, def);
    const double x = d.positive("XDim"), y = d.positive("YDim"), t = d.positive("WallThickness");
    const double ri = d.optional("InnerFilletRadius"), ro = d.optional("OuterFilletRadius");
    d.require(2 * t < std::min(x, y), "WallThickness leaves no opening");
    area.outer = rounded(ctx, def, rectangle(x, y, ro));
    area.holes.push_back(reversed(rounded(ctx, def, rectangle(x - 2 * t, y - 2 * t, ri))));
  } else if (ctx.is(def, "IfcRoundedRectangleProfileDef")) {
    Dimensions d(ctx, def);
    const double x = d.positive("XDim"), y = d.positive("YDim");
    area.outer = rounded(ctx, def, rectangle(x, y, d.optional("RoundingRadius")));
  } else if (ctx.is(def, "IfcRectangleProfileDef")) {
    Dimensions d(ctx, def);
    const double x = d.positive("XDim"), y = d.positive("YDim");
    area.outer = rounded(ctx, def, rectangle(x, y, 0));
  } else if (ctx.is(def, "IfcCircleHollowProfileDef")) {
    Dimensions d(ctx, def);
    const double r = d.positive("Radius"), t = d.positive("WallThickness");
    d.require(t < r, "WallThickness is not less than Radius");
    area.outer = ellipse_loop(ctx, r, r);
    area.holes.push_back(reversed(ellipse_loop(ctx, r - t, r - t)));
  } else if (ctx.is(def, "IfcCircleProfileDef")) {
    Dimensions d(ctx, def);
    const double r = d.positive("Radius");
    area.outer = ellipse_loop(ctx, r, r);
  } else if (ctx.is(def, "IfcEllipseProfileDef")) {
    Dimensions d(ctx, def);
    const double a = d.positive("SemiAxis1"), b = d.positive("SemiAxis2");
    area.outer = ellipse_loop(ctx, a, b);
  } else {
    std::vector<Corner> cs;
    {
      Dimensions d(ctx, def);
      if (ctx.is(def, "IfcAsymmetricIShapeProfileDef"))
        cs = i_shape(d, true);
      else if (ctx.is(def, "IfcIShapeProfileDef"))
        cs = i_shape(d, false);
      else if (ctx.is(def, "IfcLShapeProfileDef"))
        cs = l_shape(d);
      else if (ctx.is(def, "IfcTShapeProfileDef"))
        cs = t_shape(d);
      else if (ctx.is(def, "IfcUShapeProfileDef"))
        cs = u_shape(d);
      else if (ctx.is(def, "IfcCShapeProfileDef"))
        cs = c_shape(d);
      else if (ctx.is(def, "IfcZShapeProfileDef"))
        cs = z_shape(d);
      else if (ctx.is(def, "IfcTrapeziumProfileDef"))
        cs = trapezium(d);
      else if (ctx.is(def, "IfcCraneRailAShapeProfileDef"))
        cs = crane_rail(ctx, d, true);
      else if (ctx.is(def, "IfcCraneRailFShapeProfileDef"))
        cs = crane_rail(ctx, d, false);
      else
        return false;
    }
    area.outer = rounded(ctx, def, cs);
  }
  if (!normalise_loop(area.outer, true)) ctx.fail(def, "profile has no area");
  for (Loop2& h : area.holes)
    if (!normalise_loop(h, false)) ctx.fail(def, "profile opening has no area");
  out.push_back(std::move(area));
  return true;
}

}  // namespace tessra::kernel
