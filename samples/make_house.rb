#!/usr/bin/env ruby
# frozen_string_literal: true

# Writes samples/house.ifc, the small IFC2X3 house that the project carries:
# a site, a building and two storeys in millimetres (plane angles in degrees),
# walls with openings filled by doors and windows, three floor slabs (an
# L-shaped polyline, one with a stair hole, a half-round terrace whose arc is
# trimmed in degrees), a gable roof of two sloped slabs, two gable walls as
# faceted breps, a round column, an upper wall clipped under the roof, windows
# and a door shared through representation maps, and property sets with
# non-ASCII text.
#
#   ruby samples/make_house.rb [OUT.ifc]      (default: samples/house.ifc)
#
# The geometry is described once, in HouseSample::Plan; the writer turns it
# into STEP records, and HouseSample.expected_boxes derives from the same
# description the world bounding box (in metres) of every wall and slab, which
# the tests compare with what the exporter produces.

require "digest"

module HouseSample
  # ---------------------------------------------------------------------
  # STEP physical file writer: records are appended in order and numbered
  # from 1; values are Ruby objects mapped to Part 21 tokens.
  # ---------------------------------------------------------------------
  Ref = Struct.new(:id) do
    def to_step = "##{id}"
  end

  # A value written with its type keyword, e.g. IFCLABEL('x').
  Typed = Struct.new(:keyword, :value)

  # An enumeration literal, written between dots.
  Enum = Struct.new(:name)

  DERIVED = Object.new.freeze

  class StepWriter
    def initialize
      @records = []
    end

    def add(keyword, *params)
      @records << "#{keyword}(#{params.map { |p| self.class.token(p) }.join(',')})"
      Ref.new(@records.size)
    end

    def records = @records.each_with_index.map { |r, i| "##{i + 1}=#{r};" }

    def self.token(value)
      case value
      when nil then "$"
      when DERIVED then "*"
      when Ref then value.to_step
      when Enum then ".#{value.name}."
      when true then ".T."
      when false then ".F."
      when Integer then value.to_s
      when Float then real(value)
      when String then string(value)
      when Typed then "#{value.keyword}(#{token(value.value)})"
      when Array then "(#{value.map { |v| token(v) }.join(',')})"
      else raise ArgumentError, "no STEP token for #{value.inspect}"
      end
    end

    # Reals always carry a decimal point and round-trip exactly:
    # 0. 1.5 -200. 1.E-05 0.017453292519943295
    def self.real(value)
      raise ArgumentError, "not finite: #{value}" unless value.finite?
      return "0." if value.zero?
      mantissa, exp = value.to_s.split("e")
      mantissa = mantissa.sub(/\.?0+\z/) { |m| m.start_with?(".") ? "." : "" }
      mantissa += "." unless mantissa.include?(".")
      exp ? "#{mantissa}E#{exp}" : mantissa
    end

    # Strings are plain ASCII in the file: quotes and backslashes doubled,
    # everything outside printable ASCII as \X2\ UCS-2 runs (\X4\ for
    # characters beyond the basic plane).
    def self.string(text)
      out = +"'"
      text.each_char.chunk { |c| c.ord.between?(0x20, 0x7e) }.each do |ascii, chars|
        if ascii
          chars.each { |c| out << (c == "'" ? "''" : c == "\\" ? "\\\\" : c) }
        elsif chars.all? { |c| c.ord <= 0xffff }
          out << "\\X2\\" << chars.map { |c| format("%04X", c.ord) }.join << "\\X0\\"
        else
          out << "\\X4\\" << chars.map { |c| format("%08X", c.ord) }.join << "\\X0\\"
        end
      end
      out << "'"
    end
  end

  # IFC GlobalId: 128 bits as 22 characters of the IFC base-64 alphabet
  # (first character 2 bits, then 21 characters of 6 bits). Derived from a
  # key so that the file is the same on every run.
  GUID_ALPHABET = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$"

  def self.global_id(key)
    n = Digest::MD5.hexdigest("tessra-house/#{key}").to_i(16)
    chars = Array.new(22) do |i|
      shift = (21 - i) * 6
      GUID_ALPHABET[(n >> shift) & (i.zero? ? 0x3 : 0x3f)]
    end
    chars.join
  end

  # ---------------------------------------------------------------------
  # The house, in millimetres, in the coordinates of the building.
  # ---------------------------------------------------------------------
  module Plan
    # The building is placed at this point of the site; the site is at the
    # world origin. Every box below is shifted by it.
    BUILDING_ORIGIN = [2000.0, 1000.0, 0.0].freeze
    LENGTH = 10_000.0 # along x
    WIDTH = 8000.0    # along y
    EXT = 300.0       # exterior wall thickness
    INT = 150.0       # interior wall thickness
    SLAB = 200.0      # slab thickness

    Storey = Struct.new(:key, :name, :elevation, :wall_height, keyword_init: true)
    STOREYS = [
      Storey.new(key: "eg", name: "Erdgeschoss", elevation: 0.0, wall_height: 2800.0),
      Storey.new(key: "og", name: "Obergeschoss", elevation: 3000.0, wall_height: 2600.0)
    ].freeze

    # An opening at +along+ (from the wall start) and +sill+ (from the wall
    # bottom); +fill+ names the door or window and how its body is given:
    # :own (its own extrusion) or :mapped (through the style's map).
    Opening = Struct.new(:key, :kind, :along, :sill, :width, :height, :body, :name, keyword_init: true)

    # A straight wall on its axis line from +from+ to +to+ (storey
    # coordinates); +clipped+ walls get a body clipped under the roof.
    Wall = Struct.new(:key, :storey, :name, :from, :to, :thickness, :height, :openings, :clipped,
                      :external, keyword_init: true) do
      def length = Math.hypot(to[0] - from[0], to[1] - from[1])
      def dir = [(to[0] - from[0]) / length, (to[1] - from[1]) / length]
    end

    h = EXT / 2
    WALLS = [
      Wall.new(key: "eg-s", storey: "eg", name: "Außenwand Süd", from: [0.0, h], to: [LENGTH, h],
               thickness: EXT, height: 2800.0, external: true, openings: [
                 Opening.new(key: "eg-door", kind: :door, along: 2000.0, sill: 0.0, width: 1000.0,
                             height: 2100.0, body: :own, name: "Haustür"),
                 Opening.new(key: "eg-win-s", kind: :window, along: 6500.0, sill: 900.0, width: 1200.0,
                             height: 1400.0, body: :mapped, name: "Fenster Küche")
               ]),
      Wall.new(key: "eg-e", storey: "eg", name: "Außenwand Ost", from: [LENGTH - h, EXT], to: [LENGTH - h, WIDTH - EXT],
               thickness: EXT, height: 2800.0, external: true, openings: [
                 Opening.new(key: "eg-win-e", kind: :window, along: 2500.0, sill: 900.0, width: 1200.0,
                             height: 1400.0, body: :own, name: "Fenster Ost")
               ]),
      Wall.new(key: "eg-n", storey: "eg", name: "Außenwand Nord", from: [LENGTH, WIDTH - h], to: [0.0, WIDTH - h],
               thickness: EXT, height: 2800.0, external: true, openings: [
                 Opening.new(key: "eg-win-n", kind: :window, along: 3000.0, sill: 900.0, width: 1200.0,
                             height: 1400.0, body: :mapped, name: "Fenster Wohnen")
               ]),
      Wall.new(key: "eg-w", storey: "eg", name: "Außenwand West", from: [h, WIDTH - EXT], to: [h, EXT],
               thickness: EXT, height: 2800.0, external: true, openings: []),
      Wall.new(key: "eg-i", storey: "eg", name: "Innenwand", from: [6000.0, EXT], to: [6000.0, WIDTH - EXT],
               thickness: INT, height: 2800.0, external: false, openings: [
                 Opening.new(key: "eg-door-i", kind: :door, along: 4000.0, sill: 0.0, width: 900.0,
                             height: 2100.0, body: :mapped, name: "Zimmertür")
               ]),
      Wall.new(key: "og-s", storey: "og", name: "Außenwand Süd OG", from: [0.0, h], to: [LENGTH, h],
               thickness: EXT, height: 2600.0, external: true, openings: [
                 Opening.new(key: "og-win-s1", kind: :window, along: 2500.0, sill: 900.0, width: 1200.0,
                             height: 1400.0, body: :mapped, name: "Fenster Kind 1"),
                 Opening.new(key: "og-win-s2", kind: :window, along: 7500.0, sill: 900.0, width: 1200.0,
                             height: 1400.0, body: :mapped, name: "Fenster Kind 2")
               ]),
      Wall.new(key: "og-n", storey: "og", name: "Außenwand Nord OG", from: [LENGTH, WIDTH - h], to: [0.0, WIDTH - h],
               thickness: EXT, height: 2600.0, external: true, openings: [
                 Opening.new(key: "og-win-n", kind: :window, along: 5000.0, sill: 900.0, width: 1200.0,
                             height: 1400.0, body: :own, name: "Fenster Bad")
               ]),
      Wall.new(key: "og-i", storey: "og", name: "Innenwand OG", from: [5000.0, EXT], to: [5000.0, WIDTH - EXT],
               thickness: INT, height: 4000.0, external: false, clipped: true, openings: [
                 Opening.new(key: "og-door-i", kind: :door, along: 3000.0, sill: 0.0, width: 900.0,
                             height: 2100.0, body: :own, name: "Tür Flur")
               ])
    ].freeze

    # The upper storey's east and west walls are gable walls, faceted breps
    # reaching from the floor up to the roof line (storey coordinates); the
    # roof's underside meets the outer wall faces at GABLE_BASE.
    ROOF_SLOPE_DEG = 40.0
    RIDGE_RISE = (WIDTH / 2) * Math.tan(ROOF_SLOPE_DEG * Math::PI / 180)
    GABLES = [
      { key: "og-gable-w", name: "Giebel West", x0: 0.0, x1: EXT },
      { key: "og-gable-e", name: "Giebel Ost", x0: LENGTH - EXT, x1: LENGTH }
    ].freeze
    GABLE_BASE = 2600.0

    # Roof: two sloped slabs meeting at the ridge (y = WIDTH/2), with an
    # overhang, placed in the upper storey.
    ROOF_OVERHANG = 500.0
    ROOF_THICKNESS = 250.0

    COLUMN = { key: "eg-column", name: "Stütze", center: [3000.0, 4000.0], radius: 150.0, height: 2800.0 }.freeze

    # Slabs: polygons in storey coordinates, z of the slab's underside.
    GROUND_SLAB = {
      key: "eg-slab", storey: "eg", name: "Bodenplatte", z: -SLAB,
      # The house's rectangle plus a porch in front of the door (concave).
      outline: [[0.0, 0.0], [1500.0, 0.0], [1500.0, -1500.0], [3500.0, -1500.0], [3500.0, 0.0],
                [LENGTH, 0.0], [LENGTH, WIDTH], [0.0, WIDTH]]
    }.freeze
    UPPER_SLAB = {
      key: "og-slab", storey: "og", name: "Geschossdecke", z: -SLAB,
      outline: [[0.0, 0.0], [LENGTH, 0.0], [LENGTH, WIDTH], [0.0, WIDTH]],
      hole: [[6500.0, 4500.0], [6500.0, 7500.0], [7500.0, 7500.0], [7500.0, 4500.0]] # stairs
    }.freeze
    TERRACE = {
      key: "eg-terrace", storey: "eg", name: "Terrasse", z: -SLAB,
      center: [7500.0, 0.0], radius: 2000.0 # half disc south of the wall
    }.freeze

    def self.storey(key) = STOREYS.find { |s| s.key == key }
  end

  # World bounding boxes in metres of every wall, slab, door, window and
  # the column, keyed by GlobalId:
  # { gid => { name:, type:, min: [x,y,z], max: [x,y,z] } }.
  def self.expected_boxes
    boxes = {}
    ox, oy, oz = Plan::BUILDING_ORIGIN
    to_world = ->(pts) { pts.map { |x, y, z| [(x + ox) / 1000.0, (y + oy) / 1000.0, (z + oz) / 1000.0] } }
    box = lambda do |name, type, pts|
      w = to_world.(pts)
      { name: name, type: type, min: w.transpose.map(&:min), max: w.transpose.map(&:max) }
    end

    Plan::WALLS.each do |wall|
      st = Plan.storey(wall.storey)
      dx, dy = wall.dir
      nx, ny = -dy, dx
      t = wall.thickness / 2
      pts = [wall.from, wall.to].flat_map do |x, y|
        [[x + nx * t, y + ny * t], [x - nx * t, y - ny * t]].flat_map do |px, py|
          [[px, py, st.elevation], [px, py, st.elevation + wall.height]]
        end
      end
      boxes[global_id(wall.key)] = box.(wall.name, "IfcWallStandardCase", pts)

      # Doors and windows: in the wall's coordinates they span the opening's
      # width and height and reach from the outer face into the wall.
      wall.openings.each do |op|
        depth = op.kind == :door ? 60.0 : 80.0
        corners = [op.along - op.width / 2, op.along + op.width / 2].product(
          [-t, -t + depth], [op.sill, op.sill + op.height]
        ).map do |u, v, w|
          [wall.from[0] + dx * u + nx * v, wall.from[1] + dy * u + ny * v, st.elevation + w]
        end
        boxes[global_id(op.key)] = box.(op.name, op.kind == :door ? "IfcDoor" : "IfcWindow", corners)
      end
    end

    c = Plan::COLUMN
    cx, cy = c[:center]
    r = c[:radius]
    boxes[global_id(c[:key])] = box.(c[:name], "IfcColumn", [[cx - r, cy - r, 0.0], [cx + r, cy + r, c[:height]]])

    og = Plan.storey("og")
    Plan::GABLES.each do |g|
      pts = gable_outline.flat_map { |y, z| [[g[:x0], y, og.elevation + z], [g[:x1], y, og.elevation + z]] }
      boxes[global_id(g[:key])] = box.(g[:name], "IfcWall", pts)
    end

    [Plan::GROUND_SLAB, Plan::UPPER_SLAB].each do |s|
      z = Plan.storey(s[:storey]).elevation + s[:z]
      pts = s[:outline].flat_map { |x, y| [[x, y, z], [x, y, z + Plan::SLAB]] }
      boxes[global_id(s[:key])] = box.(s[:name], "IfcSlab", pts)
    end
    t = Plan::TERRACE
    z = Plan.storey(t[:storey]).elevation + t[:z]
    cx, cy = t[:center]
    r = t[:radius]
    boxes[global_id(t[:key])] = box.(t[:name], "IfcSlab", [[cx - r, cy - r, z], [cx + r, cy, z + Plan::SLAB]])

    roof_slabs.each do |rs|
      boxes[global_id(rs[:key])] = box.(rs[:name], "IfcSlab", rs[:corners])
    end
    boxes
  end

  # The gable's outline (y, z) in the upper storey, counter-clockwise seen
  # from +x: between the long walls, up to the roof line under the ridge.
  def self.gable_outline
    w = Plan::WIDTH
    t = Plan::EXT
    base = Plan::GABLE_BASE
    eave = base + t * Math.tan(Plan::ROOF_SLOPE_DEG * Math::PI / 180)
    [[t, 0.0], [w - t, 0.0], [w - t, eave], [w / 2, base + Plan::RIDGE_RISE], [t, eave]]
  end

  # The two roof slabs, in storey coordinates of the upper storey shifted by
  # its elevation (building coordinates): for each, the eaves corner where
  # its placement sits, its local axes (x along the eaves, y up the slope,
  # z out of the roof surface) and the eight corners of its box.
  def self.roof_slabs
    og = Plan.storey("og")
    a = Plan::ROOF_SLOPE_DEG * Math::PI / 180
    c, s = Math.cos(a), Math.sin(a)
    half = Plan::WIDTH / 2
    run = half + Plan::ROOF_OVERHANG
    slope_len = run / c
    len = Plan::LENGTH + 2 * Plan::ROOF_OVERHANG
    eave_z = og.elevation + Plan::GABLE_BASE - Plan::ROOF_OVERHANG * Math.tan(a)
    [
      { key: "roof-south", name: "Dachfläche Süd", eave: [-Plan::ROOF_OVERHANG, -Plan::ROOF_OVERHANG, eave_z],
        xdir: [1.0, 0.0, 0.0], ydir: [0.0, c, s], zdir: [0.0, -s, c] },
      { key: "roof-north", name: "Dachfläche Nord",
        eave: [Plan::LENGTH + Plan::ROOF_OVERHANG, Plan::WIDTH + Plan::ROOF_OVERHANG, eave_z],
        xdir: [-1.0, 0.0, 0.0], ydir: [0.0, -c, s], zdir: [0.0, s, c] }
    ].map do |rs|
      corners = [0.0, len].product([0.0, slope_len], [0.0, Plan::ROOF_THICKNESS]).map do |u, v, w|
        Array.new(3) { |i| rs[:eave][i] + u * rs[:xdir][i] + v * rs[:ydir][i] + w * rs[:zdir][i] }
      end
      rs.merge(length: len, slope_len: slope_len, corners: corners)
    end
  end

  # ---------------------------------------------------------------------
  # The writer of the house.
  # ---------------------------------------------------------------------
  class Builder
    def initialize
      @w = StepWriter.new
      @voids = []
      @fills = []
      @psets = []
    end

    def add(...) = @w.add(...)

    def build
      setup_context
      spatial_structure
      styles
      Plan::WALLS.each { |wall| wall_with_openings(wall) }
      gables
      slabs
      roof
      column
      relations
      @w
    end

    private

    def gid(key) = HouseSample.global_id(key)

    def point(*c) = add("IFCCARTESIANPOINT", c.map(&:to_f))
    def dir(*c) = add("IFCDIRECTION", c.map(&:to_f))

    def axis3(loc = [0, 0, 0], z = nil, x = nil)
      add("IFCAXIS2PLACEMENT3D", point(*loc), z && dir(*z), x && dir(*x))
    end

    def axis2(loc = [0, 0], x = nil) = add("IFCAXIS2PLACEMENT2D", point(*loc), x && dir(*x))

    def local_placement(parent, loc = [0, 0, 0], z = nil, x = nil)
      add("IFCLOCALPLACEMENT", parent, axis3(loc, z, x))
    end

    def polyline(points) = add("IFCPOLYLINE", points.map { |p| point(*p) })

    def closed_polyline(points) = polyline(points + [points.first])

    def rect_profile(xdim, ydim, center = [0, 0])
      add("IFCRECTANGLEPROFILEDEF", Enum.new("AREA"), nil, axis2(center), xdim, ydim)
    end

    def extrusion(profile, position, depth, direction = [0, 0, 1])
      add("IFCEXTRUDEDAREASOLID", profile, position, dir(*direction), depth)
    end

    def shape(items, identifier: "Body", type: "SweptSolid", context: @body_ctx)
      add("IFCSHAPEREPRESENTATION", context, identifier, type, items)
    end

    def product_shape(*reps) = add("IFCPRODUCTDEFINITIONSHAPE", nil, nil, reps)

    def root(key, name, description = nil) = [gid(key), @owner, name, description]

    def setup_context
      person = add("IFCPERSON", nil, "Builder", "Sample", nil, nil, nil, nil, nil)
      org = add("IFCORGANIZATION", nil, "Tessra developers", nil, nil, nil)
      person_org = add("IFCPERSONANDORGANIZATION", person, org, nil)
      version = File.read(File.expand_path("../VERSION", __dir__)).strip
      app = add("IFCAPPLICATION", org, version, "Tessra sample generator", "tessra-make-house")
      @owner = add("IFCOWNERHISTORY", person_org, app, nil, Enum.new("ADDED"), nil, nil, nil, 1_700_000_000)

      mm = add("IFCSIUNIT", DERIVED, Enum.new("LENGTHUNIT"), Enum.new("MILLI"), Enum.new("METRE"))
      area = add("IFCSIUNIT", DERIVED, Enum.new("AREAUNIT"), nil, Enum.new("SQUARE_METRE"))
      volume = add("IFCSIUNIT", DERIVED, Enum.new("VOLUMEUNIT"), nil, Enum.new("CUBIC_METRE"))
      radian = add("IFCSIUNIT", DERIVED, Enum.new("PLANEANGLEUNIT"), nil, Enum.new("RADIAN"))
      factor = add("IFCMEASUREWITHUNIT", Typed.new("IFCPLANEANGLEMEASURE", Math::PI / 180), radian)
      dims = add("IFCDIMENSIONALEXPONENTS", 0, 0, 0, 0, 0, 0, 0)
      degree = add("IFCCONVERSIONBASEDUNIT", dims, Enum.new("PLANEANGLEUNIT"), "DEGREE", factor)
      units = add("IFCUNITASSIGNMENT", [mm, area, volume, degree])

      wcs = axis3
      north = dir(0, 1)
      @model_ctx = add("IFCGEOMETRICREPRESENTATIONCONTEXT", nil, "Model", 3, 1.0e-5, wcs, north)
      @body_ctx = add("IFCGEOMETRICREPRESENTATIONSUBCONTEXT", "Body", "Model", DERIVED, DERIVED, DERIVED, DERIVED,
                      @model_ctx, nil, Enum.new("MODEL_VIEW"), nil)
      @axis_ctx = add("IFCGEOMETRICREPRESENTATIONSUBCONTEXT", "Axis", "Model", DERIVED, DERIVED, DERIVED, DERIVED,
                      @model_ctx, nil, Enum.new("GRAPH_VIEW"), nil)
      @project = add("IFCPROJECT", *root("project", "Haus", "Beispielhaus"), nil, "Einfamilienhaus", "Entwurf",
                     [@model_ctx], units)
    end

    def spatial_structure
      @site_place = local_placement(nil)
      @site = add("IFCSITE", *root("site", "Grundstück"), nil, @site_place, nil, nil, Enum.new("ELEMENT"),
                  [47, 22, 30], [8, 32, 15], 410.0, nil, nil)
      @building_place = local_placement(@site_place, Plan::BUILDING_ORIGIN)
      @building = add("IFCBUILDING", *root("building", "Haus"), nil, @building_place, nil, nil,
                      Enum.new("ELEMENT"), nil, nil, nil)
      @storeys = {}
      @storey_places = {}
      @contained = Hash.new { |h, k| h[k] = [] }
      Plan::STOREYS.each do |s|
        @storey_places[s.key] = local_placement(@building_place, [0, 0, s.elevation])
        @storeys[s.key] = add("IFCBUILDINGSTOREY", *root("storey-#{s.key}", s.name), nil, @storey_places[s.key],
                              nil, nil, Enum.new("ELEMENT"), s.elevation)
      end
    end

    # The window and door styles carry the shared geometry as
    # representation maps; the mapped doors and windows refer to them.
    def styles
      @window_map = add("IFCREPRESENTATIONMAP", axis3, shape(window_items(1200.0, 1400.0, 80.0)))
      @door_map = add("IFCREPRESENTATIONMAP", axis3, shape(door_items(900.0, 2100.0, 60.0)))
      @window_style = add("IFCWINDOWSTYLE", gid("style-window"), @owner, "Fenster 120/140", nil, nil, nil,
                          [@window_map], nil, Enum.new("WOOD"), Enum.new("SINGLE_PANEL"), false, false)
      @door_style = add("IFCDOORSTYLE", gid("style-door"), @owner, "Innentür 90/210", nil, nil, nil,
                        [@door_map], nil, Enum.new("SINGLE_SWING_LEFT"), Enum.new("WOOD"), false, false)
      @typed = Hash.new { |h, k| h[k] = [] }
    end

    # A window in its own coordinates: x along the wall, y across it (into
    # the wall from its outer face at y = 0), z up from the sill. A frame
    # profile with a hole and a glass pane, both drawn in the x-z plane and
    # extruded across the wall.
    def window_items(width, height, depth)
      # Profile x runs along the wall, profile y up; the solid extrudes
      # along -y from y = depth to y = 0.
      frame_pos = add("IFCAXIS2PLACEMENT3D", point(0, depth, 0), dir(0, -1, 0), dir(1, 0, 0))
      outer = [[0, 0], [width, 0], [width, height], [0, height]]
      bar = 60.0
      inner = [[bar, bar], [bar, height - bar], [width - bar, height - bar], [width - bar, bar]]
      frame = add("IFCARBITRARYPROFILEDEFWITHVOIDS", Enum.new("AREA"), "Rahmen", closed_polyline(outer),
                  [closed_polyline(inner)])
      glass_pos = add("IFCAXIS2PLACEMENT3D", point(0, depth / 2 + 5, 0), dir(0, -1, 0), dir(1, 0, 0))
      glass = rect_profile(width - 2 * bar, height - 2 * bar, [width / 2, height / 2])
      [extrusion(frame, frame_pos, depth), extrusion(glass, glass_pos, 10.0)]
    end

    # A door leaf: a rectangle in the x-z plane extruded across the wall.
    def door_items(width, height, depth)
      pos = add("IFCAXIS2PLACEMENT3D", point(0, depth, 0), dir(0, -1, 0), dir(1, 0, 0))
      [extrusion(rect_profile(width, height, [width / 2, height / 2]), pos, depth)]
    end

    def wall_with_openings(wall)
      dx, dy = wall.dir
      place = local_placement(@storey_places[wall.storey], [*wall.from, 0], [0, 0, 1], [dx, dy, 0])
      axis_rep = shape([polyline([[0, 0], [wall.length, 0]])], identifier: "Axis", type: "Curve2D",
                                                                  context: @axis_ctx)
      body_solid = extrusion(rect_profile(wall.length, wall.thickness, [wall.length / 2, 0]), axis3,
                             wall.height)
      body_rep =
        if wall.clipped
          shape([clip_under_roof(body_solid, wall)], type: "Clipping")
        else
          shape([body_solid])
        end
      ref = add("IFCWALLSTANDARDCASE", *root(wall.key, wall.name), nil, place, product_shape(axis_rep, body_rep),
                nil)
      @contained[wall.storey] << ref
      pset(wall.key, ref, "Pset_WallCommon",
           "IsExternal" => Typed.new("IFCBOOLEAN", wall.external),
           "Reference" => Typed.new("IFCIDENTIFIER", wall.external ? "AW-30" : "IW-15"),
           "Beschreibung" => Typed.new("IFCLABEL", "#{wall.name} – Mauerwerk ≥ 24 cm"))
      wall.openings.each { |op| opening(wall, place, ref, op) }
    end

    # The upper interior wall runs along y under the ridge and is cut by both
    # roof slopes: the body is clipped twice (a clipping result whose first
    # operand is itself a clipping result). Each half space is the material
    # above the roof's underside, removed from the wall; its plane's normal
    # points up into that material, hence AgreementFlag false.
    def clip_under_roof(solid, wall)
      a = Plan::ROOF_SLOPE_DEG * Math::PI / 180
      c, s = Math.cos(a), Math.sin(a)
      # Wall coordinates: x = storey y - wall start y, y = -(storey x - wall x), z up.
      y0 = wall.from[1]
      south = add("IFCPLANE", axis3([-y0, 0, Plan::GABLE_BASE], [-s, 0, c], [c, 0, s]))
      north = add("IFCPLANE", axis3([Plan::WIDTH - y0, 0, Plan::GABLE_BASE], [s, 0, c], [c, 0, -s]))
      first = add("IFCBOOLEANCLIPPINGRESULT", Enum.new("DIFFERENCE"), solid, add("IFCHALFSPACESOLID", south, false))
      add("IFCBOOLEANCLIPPINGRESULT", Enum.new("DIFFERENCE"), first, add("IFCHALFSPACESOLID", north, false))
    end

    def opening(wall, wall_place, wall_ref, op)
      depth = wall.thickness + 100.0
      place = local_placement(wall_place, [op.along - op.width / 2, 0, op.sill])
      body = extrusion(rect_profile(op.width, depth, [op.width / 2, 0]), axis3, op.height)
      opening_ref = add("IFCOPENINGELEMENT", *root("#{op.key}-opening", "Öffnung"), "Opening", place,
                        product_shape(shape([body])), nil)
      @voids << [wall_ref, opening_ref]
      # The filling sits in the opening's coordinates, flush with the wall's
      # outer face (y = -thickness/2 in the wall's coordinates).
      fill_place = local_placement(place, [0, -wall.thickness / 2, 0])
      items =
        if op.body == :mapped
          target = add("IFCCARTESIANTRANSFORMATIONOPERATOR3D", nil, nil, point(0, 0, 0), 1.0, nil)
          [add("IFCMAPPEDITEM", op.kind == :door ? @door_map : @window_map, target)]
        elsif op.kind == :door
          door_items(op.width, op.height, 60.0)
        else
          window_items(op.width, op.height, 80.0)
        end
      rep = shape(items, type: op.body == :mapped ? "MappedRepresentation" : "SweptSolid")
      keyword = op.kind == :door ? "IFCDOOR" : "IFCWINDOW"
      fill = add(keyword, *root(op.key, op.name), nil, fill_place, product_shape(rep), nil, op.height, op.width)
      @fills << [opening_ref, fill]
      @contained[wall.storey] << fill
      @typed[op.kind] << fill if op.body == :mapped
    end

    # The gable walls of the upper storey, faceted breps: a pentagon in the
    # y-z plane (full storey height, then the roof's triangle) between the
    # wall's two faces x0 and x1.
    def gables
      Plan::GABLES.each do |g|
        faces_yz = HouseSample.gable_outline
        west = faces_yz.map { |y, z| [g[:x0], y, z] }
        east = faces_yz.map { |y, z| [g[:x1], y, z] }
        n = west.size
        faces = [west.reverse, east]
        n.times do |i|
          j = (i + 1) % n
          faces << [west[i], west[j], east[j], east[i]]
        end
        face_refs = faces.map do |loop_pts|
          poly = add("IFCPOLYLOOP", loop_pts.map { |p| point(*p) })
          add("IFCFACE", [add("IFCFACEOUTERBOUND", poly, true)])
        end
        brep = add("IFCFACETEDBREP", add("IFCCLOSEDSHELL", face_refs))
        place = local_placement(@storey_places["og"])
        ref = add("IFCWALL", *root(g[:key], g[:name]), nil, place, product_shape(shape([brep], type: "Brep")), nil)
        @contained["og"] << ref
      end
    end

    def slabs
      s = Plan::GROUND_SLAB
      profile = add("IFCARBITRARYCLOSEDPROFILEDEF", Enum.new("AREA"), nil, closed_polyline(s[:outline]))
      slab(s, profile, "FLOOR")

      s = Plan::UPPER_SLAB
      profile = add("IFCARBITRARYPROFILEDEFWITHVOIDS", Enum.new("AREA"), nil, closed_polyline(s[:outline]),
                    [closed_polyline(s[:hole])])
      slab(s, profile, "FLOOR")

      # The terrace: a half disc, its arc a circle trimmed from 180 to 360
      # degrees (plane angles are in degrees in this file), closed by a line.
      t = Plan::TERRACE
      cx, cy = t[:center]
      r = t[:radius]
      circle = add("IFCCIRCLE", axis2([cx, cy]), r)
      arc = add("IFCTRIMMEDCURVE", circle, [Typed.new("IFCPARAMETERVALUE", 180.0)],
                [Typed.new("IFCPARAMETERVALUE", 360.0)], true, Enum.new("PARAMETER"))
      chord = polyline([[cx + r, cy], [cx - r, cy]])
      segments = [arc, chord].map { |c| add("IFCCOMPOSITECURVESEGMENT", Enum.new("CONTINUOUS"), true, c) }
      curve = add("IFCCOMPOSITECURVE", segments, false)
      profile = add("IFCARBITRARYCLOSEDPROFILEDEF", Enum.new("AREA"), "Halbkreis", curve)
      slab(t, profile, "BASESLAB")
    end

    def slab(desc, profile, kind)
      place = local_placement(@storey_places[desc[:storey]], [0, 0, desc[:z]])
      body = extrusion(profile, axis3, Plan::SLAB)
      ref = add("IFCSLAB", *root(desc[:key], desc[:name]), nil, place, product_shape(shape([body])), nil,
                Enum.new(kind))
      @contained[desc[:storey]] << ref
      pset(desc[:key], ref, "Pset_SlabCommon", "LoadBearing" => Typed.new("IFCBOOLEAN", true),
                                               "Reference" => Typed.new("IFCIDENTIFIER", "D-20"))
    end

    # A gable roof: an IfcRoof without geometry of its own, made of two
    # sloped slabs (rectangles extruded out of the roof surface).
    def roof
      roof_place = local_placement(@storey_places["og"])
      @roof = add("IFCROOF", *root("roof", "Satteldach"), nil, roof_place, nil, nil, Enum.new("GABLE_ROOF"))
      @contained["og"] << @roof
      @roof_parts = HouseSample.roof_slabs.map do |rs|
        og = Plan.storey("og")
        eave = [rs[:eave][0], rs[:eave][1], rs[:eave][2] - og.elevation]
        place = local_placement(roof_place, eave, rs[:zdir], rs[:xdir])
        profile = rect_profile(rs[:length], rs[:slope_len], [rs[:length] / 2, rs[:slope_len] / 2])
        body = extrusion(profile, axis3, Plan::ROOF_THICKNESS)
        add("IFCSLAB", *root(rs[:key], rs[:name]), nil, place, product_shape(shape([body])), nil, Enum.new("ROOF"))
      end
    end

    def column
      c = Plan::COLUMN
      place = local_placement(@storey_places["eg"], [*c[:center], 0])
      profile = add("IFCCIRCLEPROFILEDEF", Enum.new("AREA"), nil, axis2, c[:radius])
      body = extrusion(profile, axis3, c[:height])
      axis = shape([polyline([[0, 0, 0], [0, 0, c[:height]]])], identifier: "Axis", type: "Curve3D",
                                                                 context: @axis_ctx)
      ref = add("IFCCOLUMN", *root(c[:key], c[:name]), nil, place, product_shape(axis, shape([body])), nil)
      @contained["eg"] << ref
    end

    def pset(key, object, name, props)
      values = props.map { |pname, value| add("IFCPROPERTYSINGLEVALUE", pname, nil, value, nil) }
      set = add("IFCPROPERTYSET", gid("#{key}-#{name}"), @owner, name, nil, values)
      @psets << [object, set]
    end

    def relations
      add("IFCRELAGGREGATES", gid("agg-project"), @owner, nil, nil, @project, [@site])
      add("IFCRELAGGREGATES", gid("agg-site"), @owner, nil, nil, @site, [@building])
      add("IFCRELAGGREGATES", gid("agg-building"), @owner, nil, nil, @building, @storeys.values)
      add("IFCRELAGGREGATES", gid("agg-roof"), @owner, nil, nil, @roof, @roof_parts)
      @storeys.each do |key, storey|
        add("IFCRELCONTAINEDINSPATIALSTRUCTURE", gid("contained-#{key}"), @owner, nil, nil, @contained[key], storey)
      end
      @voids.each_with_index do |(wall, op), i|
        add("IFCRELVOIDSELEMENT", gid("voids-#{i}"), @owner, nil, nil, wall, op)
      end
      @fills.each_with_index do |(op, fill), i|
        add("IFCRELFILLSELEMENT", gid("fills-#{i}"), @owner, nil, nil, op, fill)
      end
      add("IFCRELDEFINESBYTYPE", gid("type-window"), @owner, nil, nil, @typed[:window], @window_style)
      add("IFCRELDEFINESBYTYPE", gid("type-door"), @owner, nil, nil, @typed[:door], @door_style)
      @psets.each_with_index do |(object, set), i|
        add("IFCRELDEFINESBYPROPERTIES", gid("props-#{i}"), @owner, nil, nil, [object], set)
      end
    end
  end

  def self.ifc_text
    writer = Builder.new.build
    header = [
      "ISO-10303-21;",
      "HEADER;",
      "FILE_DESCRIPTION(('ViewDefinition [CoordinationView]'),'2;1');",
      "FILE_NAME('house.ifc','2024-05-01T12:00:00',('Tessra developers'),('Tessra'),'tessra make_house 1'," \
      "'Tessra sample generator','');",
      "FILE_SCHEMA(('IFC2X3'));",
      "ENDSEC;",
      "DATA;"
    ]
    (header + writer.records + ["ENDSEC;", "END-ISO-10303-21;"]).join("\n") + "\n"
  end

  def self.write(path)
    File.binwrite(path, ifc_text)
    path
  end
end

if $PROGRAM_NAME == __FILE__
  out = ARGV[0] || File.join(__dir__, "house.ifc")
  HouseSample.write(out)
  puts out
end
