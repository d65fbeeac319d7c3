// Times the kernel's triangulation on synthetic faces that grow: a circle
// of n points, the same with a grid of square holes, a comb (many reflex
// corners), a rectangle with many points in line along its sides, and a
// star. Prints milliseconds per face and
// microseconds per point; a quadratic blow-up shows as a growing per-point
// figure.
//
//   build/bin/triangulate_bench
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>

#include "triangulate.h"

using namespace tessra::kernel;

namespace {

Area circle(int n, int holes_per_side) {
  Area a;
  const double r = 1000;
  for (int i = 0; i < n; ++i) a.outer.emplace_back(r * std::cos(2 * kPi * i / n), r * std::sin(2 * kPi * i / n));
  const double step = 1200.0 / std::max(holes_per_side, 1);
  for (int i = 0; i < holes_per_side; ++i)
    for (int j = 0; j < holes_per_side; ++j) {
      const double x = -600 + i * step, y = -600 + j * step, s = step * 0.4;
      a.holes.push_back({Vec2(x, y), Vec2(x, y + s), Vec2(x + s, y + s), Vec2(x + s, y)});
    }
  return a;
}

Area comb(int teeth) {
  Area a;
  for (int i = 0; i < teeth; ++i) {
    a.outer.emplace_back(i * 2.0, 0);
    a.outer.emplace_back(i * 2.0 + 1, 0);
    a.outer.emplace_back(i * 2.0 + 1, -10);
    a.outer.emplace_back(i * 2.0 + 2, -10);
  }
  a.outer.emplace_back(teeth * 2.0, 5);
  a.outer.emplace_back(0, 5);
  std::reverse(a.outer.begin(), a.outer.end());
  return a;
}

// A rectangle with n points in line along each side (as faces of breps
// that meet their neighbours' corners).
Area ruled(int n) {
  Area a;
  for (int i = 0; i < n; ++i) a.outer.emplace_back(i * 10.0 / n, 0);
  for (int i = 0; i < n; ++i) a.outer.emplace_back(10, i * 3.0 / n);
  for (int i = 0; i < n; ++i) a.outer.emplace_back(10 - i * 10.0 / n, 3);
  for (int i = 0; i < n; ++i) a.outer.emplace_back(0, 3 - i * 3.0 / n);
  return a;
}

Area star(int n) {
  Area a;
  for (int i = 0; i < n; ++i) {
    const double r = i % 2 ? 1000 : 200 + 700.0 * i / n;
    a.outer.emplace_back(r * std::cos(2 * kPi * i / n), r * std::sin(2 * kPi * i / n));
  }
  return a;
}

void run(const char* name, const std::function<Area(int)>& make, std::initializer_list<int> sizes) {
  for (int n : sizes) {
    const Area a = make(n);
    std::size_t points = a.outer.size();
    for (const Loop2& h : a.holes) points += h.size();
    std::vector<Triangle> tris;
    int reps = 0;
    const auto t0 = std::chrono::steady_clock::now();
    double ms = 0;
    bool complete = true;
    do {
      tris.clear();
      complete = triangulate(a, tris) && complete;
      ++reps;
      ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    } while (ms < 200);
    std::printf("%-14s points %8zu  triangles %8zu  %9.3f ms/face  %7.3f us/point%s\n", name, points, tris.size(),
                ms / reps, 1000 * ms / reps / double(points), complete ? "" : "  (incomplete)");
  }
}

}  // namespace

int main() {
  run("circle", [](int n) { return circle(n, 0); }, {1000, 10000, 100000, 1000000});
  run("circle+holes", [](int n) { return circle(4000, n); }, {10, 30, 100});
  run("comb", [](int n) { return comb(n); }, {250, 2500, 25000});
  run("ruled", [](int n) { return ruled(n); }, {250, 2500, 25000});
  run("star", [](int n) { return star(n); }, {1000, 10000, 100000});
  return 0;
}
