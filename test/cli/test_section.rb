# frozen_string_literal: true

require_relative "cli_test_helper"
require "tessra/cli/section"
require "tessra/cli/instancing"

# Cutting meshes for the plan, and finding instances among world-space
# meshes.
class TestSection < Minitest::Test
  include CliTestHelper

  def mesh(*boxes)
    positions = []
    indices = []
    boxes.each do |min, max|
      r = box_record(min, max)
      base = positions.size / 3
      positions.concat(r.positions.unpack("e*"))
      indices.concat(r.indices.unpack("V*").map { |i| i + base })
    end
    [positions, indices]
  end

  def rounded(loops) = loops.map { |lp| lp.map { |p| p.map { |c| c.round(6) } }.sort }.sort

  def test_cut_gives_closed_outlines
    # A wall with a door gap: two boxes side by side with 1 m between them.
    pos, idx = mesh([[0, 0, 0], [2, 0.25, 3]], [[3, 0, 0], [5, 0.25, 3]])
    loops = TessraCLI::Section.cut(pos, idx, 1.0)
    assert_equal [[[0, 0], [0, 0.25], [2, 0], [2, 0.25]], [[3, 0], [3, 0.25], [5, 0], [5, 0.25]]], rounded(loops)
    # At the height of its top face the box is cut once, and not at all
    # just above it.
    assert_equal 1, TessraCLI::Section.cut(*mesh([[0, 0, 0], [1, 1, 3]]), 3.0).size
    assert_empty TessraCLI::Section.cut(*mesh([[0, 0, 0], [1, 1, 3]]), 3.5)
  end

  def test_outline_below_is_the_top_faces_boundary
    pos, idx = mesh([[0, 0, 0], [4, 2, 0.2]])
    edges = TessraCLI::Section.outline_below(pos, idx, 1.0)
    assert_equal 4, edges.size, "the diagonal of the top face is drawn"
    assert_equal [[0.0, 4.0], [0.0, 2.0]], [edges.flatten(1).map { |p| p[0] }.minmax, edges.flatten(1).map { |p| p[1] }.minmax]
    assert_empty TessraCLI::Section.outline_below(pos, idx, 0.1), "a face above the cut was drawn"
  end

  def mapped(id, positions, indices: nil)
    r = box_record([0, 0, 0], [1, 1, 1], id: id, ranges: [[0, 36, [0.5, 0.5, 0.5, 1.0]]])
    r.ranges.each { |x| x.item_id = 64 }
    r.positions = positions.flatten.pack("e*")
    r.indices = indices.pack("V*") if indices
    r
  end

  def test_instances_share_a_mesh_only_when_the_geometry_matches
    base = box_record([0, 0, 0], [1, 2, 3]).positions.unpack("e*").each_slice(3).to_a
    turned = base.map { |x, y, z| [10 - y, 5 + x, z] } # a quarter turn, then moved
    stretched = base.map { |x, y, z| [2 * x, y, z] }
    a = mapped(1, base)
    b = mapped(2, turned)
    c = mapped(3, stretched)
    d = mapped(4, turned, indices: FakeKernel::TRIS.reverse)
    own = box_record([0, 0, 0], [1, 2, 3], id: 5) # the same shape from items of its own
    own.ranges.each { |x| x.item_id = 65 }
    inst = TessraCLI::Instancing.new([a, b, c, d, own])
    proto, matrix = inst.placement(b)
    assert_same a, proto
    m = matrix
    base.each_with_index do |(x, y, z), i|
      moved = [m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13],
               m[2] * x + m[6] * y + m[10] * z + m[14]]
      moved.zip(turned[i]).each { |got, want| assert_in_delta want, got, 1e-5 }
    end
    assert_equal [c, nil], inst.placement(c), "a non-uniform scale is not a glTF TRS matrix"
    assert_equal [d, nil], inst.placement(d), "different triangles shared a mesh"
    assert_equal [a, nil], inst.placement(a)
    assert_equal [own, nil], inst.placement(own)
  end
end
