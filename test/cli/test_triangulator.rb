# frozen_string_literal: true

require_relative "cli_test_helper"
require "tessra/cli/triangulator"

class TestTriangulator < Minitest::Test
  T = TessraCLI::Triangulator

  def area2(a, b, c) = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])

  def ring_area(r) = r.each_with_index.sum { |p, i| q = r[(i + 1) % r.size]; p[0] * q[1] - q[0] * p[1] } / 2.0

  def inside?(ring, x, y)
    c = false
    ring.each_with_index do |p, i|
      q = ring[i - 1]
      c = !c if (p[1] > y) != (q[1] > y) && x < (q[0] - p[0]) * (y - p[1]) / (q[1] - p[1]) + p[0]
    end
    c
  end

  # The properties every triangulation must have: indices in range, every
  # triangle wound like the outer ring and with area, the triangles' area equal to the
  # polygon's (outer minus holes), and every triangle inside the outer ring
  # and outside each hole (tested at its centroid).
  def assert_triangulates(rings, expected_area = nil)
    pts = rings.flatten(1)
    sign = ring_area(rings[0]).positive? ? 1 : -1
    tris = T.polygon(rings)
    assert_equal 0, tris.size % 3
    assert tris.all? { |i| i.between?(0, pts.size - 1) }, "index out of range"
    sum = 0.0
    tris.each_slice(3) do |a, b, c|
      pa, pb, pc = pts[a], pts[b], pts[c]
      ar = sign * area2(pa, pb, pc) / 2.0
      assert_operator ar, :>, 0, "triangle #{[a, b, c]} not wound like the outer ring, or without area"
      sum += ar
      cx = (pa[0] + pb[0] + pc[0]) / 3.0
      cy = (pa[1] + pb[1] + pc[1]) / 3.0
      assert inside?(rings[0], cx, cy), "triangle #{[a, b, c]} outside the outer ring"
      rings.drop(1).each_with_index do |h, k|
        refute inside?(h, cx, cy), "triangle #{[a, b, c]} inside hole #{k}"
      end
    end
    expected_area ||= ring_area(rings[0]).abs - rings.drop(1).sum { |h| ring_area(h).abs }
    assert_in_delta expected_area, sum, 1e-9 * [expected_area.abs, 1].max
    tris
  end

  SQUARE = [[0, 0], [10, 0], [10, 10], [0, 10]].freeze

  CASES = {
    "triangle" => [[[0, 0], [1, 0], [0, 1]]],
    "convex square" => [SQUARE],
    "clockwise square" => [SQUARE.reverse],
    "L shape" => [[[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]]],
    "comb" => [[[0, 0], [10, 0], [10, 5], [9, 5], [9, 1], [7, 1], [7, 5], [6, 5], [6, 1], [4, 1], [4, 5],
                [3, 5], [3, 1], [1, 1], [1, 5], [0, 5]]],
    "spiral-like concave" => [[[0, 0], [6, 0], [6, 6], [1, 6], [1, 2], [4, 2], [4, 4], [3, 4], [3, 3], [2, 3],
                               [2, 5], [5, 5], [5, 1], [0, 1]]],
    "square with hole" => [SQUARE, [[3, 3], [7, 3], [7, 7], [3, 7]]],
    "hole given counter-clockwise and clockwise" => [SQUARE, [[1, 1], [1, 3], [3, 3], [3, 1]], [[6, 6], [8, 6], [8, 8], [6, 8]]],
    "holes side by side on one ray" => [SQUARE, [[1, 4], [3, 4], [3, 6], [1, 6]], [[5, 4], [7, 4], [7, 6], [5, 6]]],
    "hole near a reflex vertex" => [[[0, 0], [10, 0], [10, 10], [6, 10], [6, 6], [4, 6], [4, 10], [0, 10]],
                                    [[1, 7], [3, 7], [3, 9], [1, 9]], [[7, 7], [9, 7], [9, 9], [7, 9]]],
    "ray from the hole through a convex vertex" => [[[0, 0], [10, 0], [10, 4], [12, 5], [10, 6], [10, 10], [0, 10]],
                                                   [[3, 4], [7, 5], [3, 6]]],
    "ray from the hole through a reflex vertex" => [[[0, 0], [10, 0], [10, 4], [8, 5], [10, 6], [10, 10], [0, 10]],
                                                   [[3, 4], [7, 5], [3, 6]]],
    "grid of sixteen holes" => [[[0, 0], [17, 0], [17, 17], [0, 17]],
                                *(0..3).to_a.product((0..3).to_a).map do |i, j|
                                  x = 1 + 4 * i
                                  y = 1 + 4 * j
                                  [[x, y], [x + 3, y], [x + 3, y + 3], [x, y + 3]]
                                end],
    "hole touching the outer ring" => [SQUARE, [[0, 4], [2, 4], [2, 6], [0, 6]]],
    "concave outer, triangular hole" => [[[0, 0], [8, 0], [8, 8], [4, 4], [0, 8]], [[1, 1], [3, 1], [2, 2]]],
    "collinear points on edges" => [[[0, 0], [5, 0], [10, 0], [10, 5], [10, 10], [5, 10], [0, 10], [0, 5]]],
    "repeated points and closing point" => [[[0, 0], [0, 0], [10, 0], [10, 10], [10, 10], [0, 10], [0, 0]]],
    "window frame (profile with void)" => [[[0, 0], [1200, 0], [1200, 1400], [0, 1400]],
                                           [[60, 60], [60, 1340], [1140, 1340], [1140, 60]]],
    "far from the origin" => [SQUARE.map { |x, y| [x + 4.5e6, y + 5.5e6] },
                              [[3, 3], [7, 3], [7, 7], [3, 7]].map { |x, y| [x + 4.5e6, y + 5.5e6] }]
  }.freeze

  CASES.each do |name, rings|
    define_method("test_#{name.tr(' ,()-', '_')}") { assert_triangulates(rings.map { |r| r.map { |p| p.map(&:to_f) } }) }
  end

  def test_clockwise_outer_gives_clockwise_triangles
    cw = SQUARE.reverse
    tris = T.polygon([cw])
    tris.each_slice(3) { |a, b, c| assert_operator area2(cw[a], cw[b], cw[c]), :<, 0 }
  end

  def test_degenerate_input_gives_no_triangles
    [
      [],
      [[]],
      [[[0, 0], [1, 1]]],
      [[[0, 0], [1, 1], [2, 2], [3, 3]]],        # collinear
      [[[1, 1], [1, 1], [1, 1]]],                # one point
      [[[0, 0], [1, 0], [0, 0], [1, 0]]]         # back and forth
    ].each { |rings| assert_equal [], T.polygon(rings), rings.inspect }
  end

  def test_degenerate_holes_are_ignored
    assert_triangulates([SQUARE, [[2, 2], [3, 3], [4, 4]], [[5, 5]], []], 100.0)
  end

  def test_hole_outside_the_outer_ring_is_ignored
    assert_triangulates([SQUARE, [[20, 20], [22, 20], [22, 22], [20, 22]]], 100.0)
  end

  def test_self_intersecting_ring_ends_with_finitely_many_triangles
    bowtie = [[0, 0], [10, 10], [10, 0], [0, 10]]
    tris = T.polygon([bowtie])
    assert_operator tris.size, :<=, 3 * bowtie.size
  end

  # Random star-shaped polygons (simple by construction) with square holes
  # near the centre: vertices at radius 5 or more, at most 90 degrees apart,
  # keep every edge at least 3.5 from the centre, clear of the holes.
  def test_random_star_polygons_with_holes
    rng = Random.new(20_240_501)
    100.times do
      n = rng.rand(8..40)
      angles = Array.new(n) { |i| (i + rng.rand * 0.9) * 2 * Math::PI / n }
      outer = angles.map do |a|
        r = 5 + rng.rand * 10
        [r * Math.cos(a), r * Math.sin(a)]
      end
      next if outer.size < 3

      holes = []
      rng.rand(0..3).times do |k|
        s = 0.6
        cx = -3 + 2 * k + rng.rand * 0.3
        cy = -1 + rng.rand * 2
        hole = [[cx, cy], [cx + s, cy], [cx + s, cy + s], [cx, cy + s]]
        hole.reverse! if rng.rand < 0.5
        holes << hole
      end
      assert_triangulates([outer, *holes])
    end
  end

  def test_face_in_a_tilted_plane_keeps_area_and_normal
    # A 4 x 3 rectangle with a 1 x 1 hole, in the plane x = z (tilted 45 degrees).
    to3 = ->(u, v) { [u / Math.sqrt(2), v, u / Math.sqrt(2)] }
    outer = [[0, 0], [4, 0], [4, 3], [0, 3]].map { |u, v| to3.(u, v) }
    hole = [[1, 1], [2, 1], [2, 2], [1, 2]].map { |u, v| to3.(u, v) }
    points, tris, normal = T.face([outer, hole])
    expected_n = [-Math.sqrt(0.5), 0, Math.sqrt(0.5)]
    3.times { |i| assert_in_delta expected_n[i], normal[i], 1e-12 }
    area = tris.each_slice(3).sum do |a, b, c|
      cr = TessraCLI::Vec.cross(TessraCLI::Vec.sub(points[b], points[a]), TessraCLI::Vec.sub(points[c], points[a]))
      assert_operator TessraCLI::Vec.dot(cr, normal), :>, 0, "triangle wound against the face"
      TessraCLI::Vec.length(cr) / 2
    end
    assert_in_delta 11.0, area, 1e-9
  end

  def test_face_without_area_is_nil
    assert_nil T.face([[[0, 0, 0], [1, 1, 1], [2, 2, 2]]])
    assert_nil T.face([[[0, 0, 0], [0, 0, 0], [0, 0, 0], [0, 0, 0]]])
    assert_nil T.face([])
  end

  def test_face_drops_the_repeated_closing_point
    points, tris, = T.face([[[0, 0, 0], [1, 0, 0], [1, 1, 0], [0, 1, 0], [0, 0, 0]]])
    assert_equal 4, points.size
    assert_equal 6, tris.size
  end

  # A hole listed many times over is one hole: the same triangles, not
  # one bridge per copy (and work growing with the square of the copies:
  # 5000 of them took minutes).
  def test_face_with_a_repeated_hole_is_the_face_with_it_once
    outer = [[0, 0, 0], [10, 0, 0], [10, 10, 0], [0, 10, 0]]
    hole = [[2, 2, 0], [2, 4, 0], [4, 4, 0], [4, 2, 0]]
    assert_equal T.face([outer, hole]), T.face([outer] + [hole] * 50)
  end
end
