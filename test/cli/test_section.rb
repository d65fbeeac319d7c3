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

  # A box's record as the kernel gives it for a product showing map 64
  # placed by +t+ (column-major 4x4), with +origin+ taken off.
  def mapped(id, t, origin, colour: [0.5, 0.5, 0.5, 1.0], map: 64)
    base = box_record([0, 0, 0], [1, 2, 3]).positions.unpack("e*").each_slice(3)
    r = box_record([0, 0, 0], [1, 1, 1], id: id, ranges: [[0, 36, colour]])
    r.positions = base.map { |p| place(t, p).zip(origin).map { |c, o| c - o } }.flatten.pack("e*")
    r.map_id = map
    r.map_transform = t
    r
  end

  def place(m, (x, y, z)) = [0, 1, 2].map { |i| m[i] * x + m[4 + i] * y + m[8 + i] * z + m[12 + i] }

  def test_instances_share_a_mesh_only_when_the_placement_allows
    origin = [100.0, 200.0, 3.0]
    at = [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 110, 205, 3, 1]
    turned = [0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 120, 210, 6, 1] # a quarter turn, then moved
    mirrored = [-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 130, 205, 3, 1]
    stretched = [2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 110, 205, 3, 1]
    inst = TessraCLI::Instancing.new(origin)
    a = mapped(1, at, origin)
    assert_nil inst.find(a)
    inst.remember(a, 7)
    [turned, mirrored].each do |t|
      b = mapped(2, t, origin)
      mesh, m = inst.find(b)
      assert_equal 7, mesh
      a.positions.unpack("e*").each_slice(3).zip(b.positions.unpack("e*").each_slice(3)).each do |p, want|
        place(m, p).zip(want).each { |got, w| assert_in_delta w, got, 1e-4 }
      end
    end
    assert_equal [7, nil], inst.find(mapped(3, at, origin)), "the same place needs no matrix"
    assert_nil inst.find(mapped(4, stretched, origin)), "a non-uniform scale is not a glTF TRS matrix"
    assert_nil inst.find(mapped(5, turned, origin, colour: [1.0, 0.0, 0.0, 1.0])), "another colour shared a mesh"
    assert_nil inst.find(mapped(6, turned, origin, map: 65)), "another map shared a mesh"
  end
end
