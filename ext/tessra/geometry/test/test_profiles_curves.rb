require_relative "geometry_test_support"

# Profiles to polygon lists, and curves to point lists through the arbitrary
# profiles that use them as boundaries.
class TestGeometryProfilesCurves < Minitest::Test
  include GeometryTestSupport

  def polygons(n, file = "profiles_curves.ifc")
    entity(open_model(file), n).get_polygons
  end

  # The single boundary of an arbitrary profile whose outer curve is under test.
  def curve(n, file = "profiles_curves.ifc")
    list = polygons(n, file)
    assert_equal 1, list.size, "boundaries of ##{n}"
    list.first
  end

  # A point at angle phi (radians) on a circle of radius r about the origin.
  def on_circle(r, phi)
    [r * Math.cos(phi), r * Math.sin(phi)]
  end

  def test_circle_profile
    points = curve(20)
    assert_equal 32, points.size
    assert_equal [100.0, 0.0], points[0]
    step = single(6.28318 / 32)
    assert_equal single(0.19634938), step
    assert_points on_circle(100, 8 * step), points[8], 1e-4
    assert_points [98.078, -19.509], points[31], 1e-3
    # placed by Location (10,0) and RefDirection (0,1): (1,0) goes to (10,1)
    placed = curve(25)
    assert_equal [10.0, 1.0], placed[0]
    assert_equal 32, placed.size
  end

  def test_rectangle_profiles
    assert_equal [[[-100.0, -50.0], [100.0, -50.0], [100.0, 50.0], [-100.0, 50.0]]], polygons(23)
    # turned a quarter turn, then moved by (10,0)
    assert_equal [[[60.0, -100.0], [60.0, 100.0], [-40.0, 100.0], [-40.0, -100.0]]], polygons(24)
  end

  def test_profiles_that_are_not_evaluated
    # rounded rectangle, I, ellipse, trapezium, open, hollow circle, closed CURVE, L
    [30, 31, 32, 33, 34, 35, 36, 38].each do |n|
      assert_nil polygons(n), "##{n} #{entity(open_model('profiles_curves.ifc'), n).class}"
    end
  end

  def test_arbitrary_profiles
    square = [[0.0, 0.0], [100.0, 0.0], [100.0, 100.0], [0.0, 100.0], [0.0, 0.0]]
    assert_equal [square], polygons(37)
    assert_equal [square, [[10.0, 10.0], [20.0, 10.0], [20.0, 20.0]], [[100.0, 100.0], [0.0, 0.0]]],
                 polygons(39)
    # an ellipse boundary is an empty boundary, not a missing profile
    assert_equal [[]], polygons(40)
  end

  def test_composite_curves_orient_their_segments_by_their_ends
    {
      270 => [[0.0, 0.0], [100.0, 0.0], [100.0, 100.0], [0.0, 100.0]], # 2nd and 3rd reversed
      276 => [[0.0, 0.0], [100.0, 0.0], [100.0, 100.0]],               # 1st reversed
      280 => [[0.0, 0.0], [100.0, 0.0]],                               # ellipse first
      282 => [[0.0, 0.0], [100.0, 0.0]],                               # ellipse last: nothing lost
      287 => [[0.0, 0.0], [500.0, 500.0], [600.0, 500.0]]              # ends apart: last point dropped
    }.each { |n, expected| assert_equal expected, curve(n), "##{n}" }
  end

  def test_whole_circles
    unit = curve(290)
    assert_equal 7, unit.size
    unit.each_with_index { |pt, i| assert_points on_circle(1, i), pt, 1e-6, "point #{i}" }
    big = curve(294)
    assert_equal 33, big.size
    assert_points big.first, big.last, 1e-5
    assert_points on_circle(10, 16 * single(6.28318 / 32)), big[16], 1e-4
    # radius 0: its centre, placed at (10,0)
    assert_equal [[10.0, 0.0]], curve(297)
    # a 3-D placement gives 3-D points
    assert_equal [10.0, 0.0, 0.0], curve(302).first
  end

  def test_circles_trimmed_by_parameters
    same = curve(291)
    assert_equal 4, same.size
    same.each_with_index { |pt, i| assert_points on_circle(1, i), pt, 1e-6 }
    opposite = curve(292)
    assert_equal 4, opposite.size
    opposite.each_with_index { |pt, i| assert_points on_circle(1, 3 - i), pt, 1e-6 }
    # equal end angles: one point
    assert_points [on_circle(10, 2)], curve(299), 1e-4
    # more than a turn the wrong way: no point at all
    assert_equal [], curve(311)
  end

  def test_circles_trimmed_by_points
    # (10,0) to (0,10) on radius 10: 15.7 chords of 0.1 rad, ending short at 1.5 rad
    arc = curve(293)
    assert_equal 16, arc.size
    assert_points [10.0, 0.0], arc.first, 1e-6
    assert_points on_circle(10, 1.5), arc.last, 1e-4
    # a 3-D circle trimmed by 2-D points gives 2-D points
    flat = curve(301)
    assert_equal 16, flat.size
    assert(flat.all? { |pt| pt.size == 2 })
    # radius 0: the centre, never NaN
    assert_equal [[10.0, 0.0]], curve(298)
  end

  def test_arcs_in_degrees
    through_zero = curve(31, "curves_degrees.ifc")
    assert_equal 33, through_zero.size
    deg = Math::PI / 180
    assert_points on_circle(100, 350 * deg), through_zero.first, 1e-3
    assert_points [100.0, 0.0], through_zero[16], 1e-2
    assert_points on_circle(100, 10 * deg), through_zero.last, 1e-2
    quarter = curve(32, "curves_degrees.ifc")
    assert_points [[100.0, 0.0]], [quarter.first], 1e-4
    assert_points [0.0, 100.0], quarter.last, 1e-3
    back = curve(33, "curves_degrees.ifc")
    assert_equal quarter.reverse.size, back.size
    assert_points quarter.reverse, back, 1e-3
  end

  def test_parameters_without_a_plane_angle_unit_are_radians
    arc = curve(31, "curves_no_angle_unit.ifc")
    assert_equal 4, arc.size
    arc.each_with_index { |pt, i| assert_points on_circle(1, i), pt, 1e-6 }
  end

  def test_lines_and_trimmed_polylines
    assert_equal [[0.0, 0.0], [6.0, 8.0]], curve(303)
    assert_equal [[0.0, 0.0], [0.0, 0.0]], curve(305) # magnitude 0
    assert_equal [[0.0, 0.0], [100.0, 0.0], [100.0, 100.0], [0.0, 100.0], [0.0, 0.0]], curve(307)
  end

  def test_cyclic_curves_name_the_entity
    {
      308 => "cyclic reference at #108 (IfcCompositeCurve)",
      310 => "cyclic reference at #110 (IfcTrimmedCurve)",
      312 => "cyclic reference at #112 (IfcTrimmedCurve)"
    }.each do |n, message|
      e = assert_raises(RuntimeError) { polygons(n) }
      assert_equal message, e.message
    end
  end

  def test_curves_numbered_beyond_32_bits
    arc = curve(5, "large_instance_numbers.ifc")
    assert_equal 4, arc.size
    arc.each_with_index { |pt, i| assert_points on_circle(1, i), pt, 1e-6 }
    e = assert_raises(RuntimeError) { polygons(8, "large_instance_numbers.ifc") }
    assert_equal "cyclic reference at #3000000030 (IfcCompositeCurve)", e.message
  end

  # A profile bounded by `levels` composite curves, each naming the next one
  # twice, so that the innermost curve `leaf` is evaluated 2**levels times.
  def doubling_curve_lines(levels, leaf)
    lines = ["#1=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#100);",
             "#2=IFCPOLYLINE((#3,#4));", "#3=IFCCARTESIANPOINT((0.,0.));", "#4=IFCCARTESIANPOINT((100.,0.));",
             "#5=IFCCIRCLE(#6,10.);", "#6=IFCAXIS2PLACEMENT2D(#3,$);"]
    levels.times do |i|
      curve = 100 + 2 * i
      child = i + 1 < levels ? "##{curve + 2}" : leaf
      lines << "##{curve}=IFCCOMPOSITECURVE((##{curve + 1},##{curve + 1}),.F.);"
      lines << "##{curve + 1}=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#{child});"
    end
    lines
  end

  def test_shared_segments_expand_within_bounds
    # ten levels over a two-point polyline: each join shares one end point
    with_model_text("doubling.ifc", doubling_curve_lines(10, "#2")) do |d|
      points = d.find_object_by_p21id(1).get_polygons.first
      assert_equal 2**10 + 1, points.size
      assert_equal [[0.0, 0.0], [100.0, 0.0], [0.0, 0.0]], points.first(3)
    end
    # forty levels would evaluate the polyline 2**40 times
    with_model_text("doubling.ifc", doubling_curve_lines(40, "#2")) do |d|
      e = assert_raises(RuntimeError) { d.find_object_by_p21id(1).get_polygons }
      assert_match(/\Acurve references expand to more than 100000 curves at #\d+ \(Ifc\w+\)\z/, e.message)
    end
    # sixteen levels over a whole circle of 33 points give more points than allowed
    with_model_text("doubling.ifc", doubling_curve_lines(16, "#5")) do |d|
      e = assert_raises(RuntimeError) { d.find_object_by_p21id(1).get_polygons }
      assert_match(/\Acurve references expand to more than 1000000 points at #5 \(IfcCircle\)\z/, e.message)
    end
  end

  def test_receiver_must_be_a_wrapped_entity
    profile = entity(open_model("profiles_curves.ifc"), 20)
    unwrapped = profile.class.allocate
    assert_raises(TypeError) { unwrapped.get_polygons }
  end
end
