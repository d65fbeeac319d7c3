# frozen_string_literal: true

require_relative "cli_test_helper"
require "tessra/cli/transform"
require "tessra/cli/units"

class TestUnits < Minitest::Test
  U = TessraCLI::Units
  Unit = TessraCLI::Units::Unit

  def si(prefix, name = "METRE") = Unit.new(kind: :si, name: name, prefix: prefix)

  def test_metres_per_unit
    {
      si(nil) => 1.0,
      si("MILLI") => 0.001,
      si("CENTI") => 0.01,
      si("DECI") => 0.1,
      si("KILO") => 1000.0,
      Unit.new(kind: :conversion, name: "FOOT", factor: 0.3048, base: si(nil)) => 0.3048,
      Unit.new(kind: :conversion, name: "INCH", factor: 25.4, base: si("MILLI")) => 0.0254,
      Unit.new(kind: :conversion, name: "yard", factor: 3,
               base: Unit.new(kind: :conversion, name: "FOOT", factor: 0.3048, base: si(nil))) => 0.9144
    }.each { |unit, metres| assert_in_delta metres, U.metres_per_unit(unit), 1e-15, unit.name }
  end

  def test_unusable_length_units_are_errors
    looped = Unit.new(kind: :conversion, name: "LOOP", factor: 2.0)
    looped.base = looped
    [
      nil,
      si(nil, "SECOND"),
      si("BOGUS"),
      Unit.new(kind: :conversion, name: "FOOT", factor: nil, base: si(nil)),
      Unit.new(kind: :conversion, name: "ZERO", factor: 0.0, base: si(nil)),
      Unit.new(kind: :conversion, name: "NEG", factor: -1.0, base: si(nil)),
      Unit.new(kind: :other, name: "IfcContextDependentUnit"),
      looped
    ].each { |u| assert_raises(U::Error, u.inspect) { U.metres_per_unit(u) } }
  end

  def test_labels
    assert_equal "millimetre (0.001 metre)", U.label(si("MILLI"))
    assert_equal "metre", U.label(si(nil))
    assert_equal "square metre", U.label(si(nil, "SQUARE_METRE"))
    assert_equal "DEGREE (0.0174533 radian)",
                 U.label(Unit.new(kind: :conversion, name: "DEGREE", factor: Math::PI / 180, base: si(nil, "RADIAN")))
    assert_equal "none declared", U.label(nil)
  end
end

class TestTransform < Minitest::Test
  TF = TessraCLI::Transform

  def assert_point(expected, actual, delta = 1e-12)
    assert_equal expected.size, actual.size
    expected.each_with_index { |v, i| assert_in_delta v, actual[i], delta, "component #{i} of #{actual}" }
  end

  def test_placements
    {
      [nil, nil, [1, 2, 3]] => [[1, 0, 0], [2, 2, 3]],
      [[0, 0, 1], [0, 1, 0], [0, 0, 0]] => [[1, 0, 0], [0, 1, 0]],
      [[0, 0, 1], [0, 1, 0], [0, 0, 0]] => [[0, 1, 0], [-1, 0, 0]],
      # Directions are normalised and the x axis made perpendicular to z.
      [[0, 0, 5], [2, 0, 0], [0, 0, 0]] => [[1, 1, 1], [1, 1, 1]],
      [[0, 0, 1], [1, 0, 1], [0, 0, 0]] => [[1, 0, 0], [1, 0, 0]],
      # z = (1, 0, 0), x = (0, 1, 0): local (1, 2, 3) -> 1*x + 2*(z cross x) + 3*z
      [[1, 0, 0], [0, 1, 0], [10, 0, 0]] => [[1, 2, 3], [13, 1, 2]],
      # 2-D placement: a quarter turn in the plane, z untouched
      [[0, 0], [0, 1], [5, 5]] => [[1, 0, 7], [5, 6, 7]],
      # unusable directions fall back to the default axes
      [[0, 0, 0], [0, 0, 0], [0, 0, 0]] => [[1, 2, 3], [1, 2, 3]],
      [nil, nil, nil] => [[1, 2, 3], [1, 2, 3]],
      [nil, nil, []] => [[1, 2, 3], [1, 2, 3]]
    }.each do |(axis, ref, loc), (point, expected)|
      assert_point expected, TF.placement(axis, ref, loc).apply(point)
    end
  end

  # A chain of three placements, each moved by (1, 0, 0) and turned a
  # quarter about z: the product's own placement comes first in the list
  # and is applied first, so the origin ends up at (0, 1, 0).
  def test_placement_chain_composes_own_placement_first
    quarter = [[0.0, 0.0, 1.0], [0.0, 1.0, 0.0], [1.0, 0.0, 0.0]]
    t = TF.from_trans_ary([quarter, quarter, quarter])
    assert_point [0, 1, 0], t.apply([0, 0, 0])
    assert_point [1, 1, 0], t.apply([0, 1, 0])
    chain = [[nil, nil, [0.0, 0.0, 3000.0]], [nil, nil, [2000.0, 1000.0, 0.0]], [nil, nil, []]]
    assert_point [2000, 1000, 3000], TF.from_trans_ary(chain).apply([0, 0, 0])
    assert TF.from_trans_ary([]).identity?
  end

  def test_composition_order_and_scale
    move = TF.translation(10, 0, 0)
    turn = TF.placement([0, 0, 1], [0, 1, 0], [0, 0, 0])
    assert_point [10, 1, 0], (move * turn).apply([1, 0, 0])
    assert_point [0, 11, 0], (turn * move).apply([1, 0, 0])
    assert_point [0.001, 0.002, 0.003], TF.scale(0.001).apply([1, 2, 3])
  end
end
