# frozen_string_literal: true

require_relative "transform"

module TessraCLI
  # The body geometry of one product in world coordinates (metres): a list
  # of solids, each a list of faces, each a list of loops of [x, y, z]
  # points with the outer loop first. notes say what was approximated;
  # unsupported counts the representation items (by kind) that gave no
  # geometry; representations lists the product's representations as
  # "identifier/type", to say why a product gave none.
  ProductShape = Struct.new(:solids, :notes, :unsupported, :representations, keyword_init: true) do
    def empty? = solids.empty?
  end

  # Collects a product's body geometry through the extension's display
  # walk: `show` picks the product's "Body" representations (or, for a door
  # or window without one, those of the opening it fills) and hands each
  # extruded solid, faceted brep and surface model to the callback
  # "draw_by_polygon_mesh", which the exporter defines on those items (see
  # ShapeHooks). Kinds that `show` passes over are handled here in Ruby on
  # the same public API: a mapped item shows the items of its mapping
  # source, placed by its mapping origin and target; a boolean result
  # (typically a wall clipped under a roof) shows its first operand and
  # notes that the clipping was not applied. Whatever is still not
  # supported is counted by kind.
  class ShapeCollector
    BODY_TYPES = %w[SweptSolid Brep SurfaceModel Clipping CSG MappedRepresentation AdvancedSweptSolid
                    SolidModel].freeze
    # Identifiers of representations that are not the body even when their
    # type is a solid one.
    NOT_BODY = %w[Axis FootPrint Box Annotation Clearance Profile Reference CoG Lighting Plan].freeze
    SUPPORTED_PROFILES = %w[IfcRectangleProfileDef IfcCircleProfileDef IfcArbitraryClosedProfileDef
                            IfcArbitraryProfileDefWithVoids].freeze
    MAX_NESTING = 32
    KEY = :tessra_cli_shape_collector

    # The collector of the product being collected on this thread, for the
    # callbacks that the extension calls on representation items.
    def self.current = Thread.current[KEY]

    def initialize(metres_per_unit)
      @scale = Transform.scale(metres_per_unit)
    end

    def collect(product)
      @solids = []
      @notes = []
      @unsupported = Hash.new(0)
      @stack = [Transform::IDENTITY]
      @depth = 0
      @placements = {}
      previous = Thread.current[KEY]
      Thread.current[KEY] = self
      begin
        reps = body_representations(product)
        if reps[:body]
          product.show(nil, nil, self)
        else
          reps[:fallback].each { |rep, ctx| show_items(rep, product, ctx) }
          # A door or window with no body of its own: `show` shows the
          # opening it fills instead.
          product.show(nil, nil, self) if @solids.empty? && %w[IfcDoor IfcWindow].include?(product.type)
        end
      ensure
        Thread.current[KEY] = previous
      end
      ProductShape.new(solids: @solids, notes: @notes, unsupported: @unsupported, representations: reps[:seen])
    end

    # --- called from the callbacks and item hooks ------------------------

    # A PolygonMesh of +item+ in the coordinate system of +placed+ (the
    # product, or the opening a door or window is shown through).
    def draw_mesh(placed, mesh)
      return if mesh.nil?

      t = world(placed) * @stack.last
      faces = []
      mesh.each do |face|
        loops = face.map { |lp| lp.map { |p| t.apply(p) } }
        next if loops.empty? || loops.any? { |lp| lp.any? { |p| !(p[0].finite? && p[1].finite? && p[2].finite?) } }

        faces << loops
      end
      @solids << faces unless faces.empty?
    end

    # One representation item: through its own `show` (the extension's
    # for solids and breps, the exporter's for the kinds below), else
    # counted as unsupported.
    def show_item(item, a1, a2, a3)
      return if item.nil?
      return note("representation items nested deeper than #{MAX_NESTING}, rest skipped") if @depth >= MAX_NESTING

      @depth += 1
      begin
        type = item.type
        if type == "IfcExtrudedAreaSolid"
          profile = item.swept_area
          ptype = profile&.type
          return unsupported("IfcExtrudedAreaSolid/#{ptype || 'no profile'}") unless SUPPORTED_PROFILES.include?(ptype)
        end
        if item.respond_to?(:show)
          item.show(a1, a2, a3)
        else
          unsupported(type)
        end
      ensure
        @depth -= 1
      end
    end

    def show_mapped(item, a1, a2, a3)
      map = item.mapping_source
      return unsupported("IfcMappedItem without MappingSource") unless map

      rep = map.mapped_representation
      transform = cartesian_operator(item.mapping_target) * axis_placement(map.mapping_origin)
      @stack.push(@stack.last * transform)
      begin
        rep&.items&.each { |sub| show_item(sub, a1, a2, a3) }
      ensure
        @stack.pop
      end
    end

    def show_boolean(item, a1, a2, a3)
      operator = item.operator.to_s.upcase
      if operator == "UNION"
        show_item(item.first_operand, a1, a2, a3)
        show_item(item.second_operand, a1, a2, a3)
      else
        note("#{item.type} (#{operator}): only its first operand is shown, the #{operator.downcase} is not applied")
        show_item(item.first_operand, a1, a2, a3)
      end
    end

    def note(text)
      @notes << text unless @notes.include?(text)
      nil
    end

    def unsupported(kind)
      @unsupported[kind] += 1
      nil
    end

    private

    # The product's representations, sorted: whether one is a "Body" (what
    # `show` selects), and the solid representations to walk when there is
    # none (files that leave RepresentationIdentifier empty or use names of
    # their own). Bounding boxes are not taken for the body.
    def body_representations(product)
      result = { body: false, fallback: [], seen: [] }
      shape = product.respond_to?(:representation) ? product.representation : nil
      return result unless shape

      shape.representations&.each do |rep|
        next unless rep

        ident = rep.representation_identifier
        type = rep.representation_type
        label = [ident, type].map(&:to_s).reject(&:empty?).join("/")
        result[:seen] << (label.empty? ? "an unnamed representation" : label)
        if ident == "Body"
          result[:body] = true
          count_unmeshable_profiles(rep)
        elsif BODY_TYPES.include?(type) && !NOT_BODY.any? { |n| n.casecmp?(ident.to_s) }
          result[:fallback] << [rep, rep.context_of_items]
        end
      end
      result
    end

    # `show` passes silently over extruded solids whose profile it cannot
    # turn into polygons; count them so that they are reported.
    def count_unmeshable_profiles(rep)
      rep.items&.each do |item|
        next unless item && item.type == "IfcExtrudedAreaSolid"

        ptype = item.swept_area&.type
        unsupported("IfcExtrudedAreaSolid/#{ptype || 'no profile'}") unless SUPPORTED_PROFILES.include?(ptype)
      end
    end

    def show_items(rep, product, context)
      rep.items&.each { |item| show_item(item, product, context, self) }
    end

    # The placement of a product as a Transform to metres, from its
    # placement chain (`get_trans_ary`); cached per product, since the
    # openings of doors and windows are shown several times.
    def world(placed)
      key = placed.p21_id
      @placements[key] ||=
        if placed.respond_to?(:object_placement) && placed.object_placement
          @scale * Transform.from_trans_ary(placed.get_trans_ary)
        else
          @scale
        end
    end

    def axis_placement(entity)
      return Transform::IDENTITY if entity.nil?

      loc = entity.location&.coordinates
      axis = entity.respond_to?(:axis) ? entity.axis&.direction_ratios : nil
      ref = entity.respond_to?(:ref_direction) ? entity.ref_direction&.direction_ratios : nil
      if entity.type == "IfcAxis2Placement2D"
        Transform.placement(nil, ref && ref[0, 2], (loc || [0.0, 0.0])[0, 2])
      else
        Transform.placement(axis, ref, loc || [0.0, 0.0, 0.0])
      end
    end

    def cartesian_operator(op)
      return Transform::IDENTITY if op.nil?

      type = op.type
      dim = type.include?("2D") ? 2 : 3
      Transform.cartesian_operator(
        axis1: op.axis1&.direction_ratios, axis2: op.axis2&.direction_ratios,
        origin: op.local_origin&.coordinates, scale: op.scale,
        axis3: dim == 3 ? op.axis3&.direction_ratios : nil,
        scale2: op.respond_to?(:scale2) ? op.scale2 : nil,
        scale3: op.respond_to?(:scale3) ? op.scale3 : nil,
        dim: dim
      )
    end
  end

  # The exporter's additions to the extension's helper modules, the way a
  # user's script extends them: the drawing callback on the items that the
  # extension meshes, and `show` for the item kinds it passes over. Every
  # method works only while a ShapeCollector is collecting; otherwise it does
  # nothing.
  module ShapeHooks
    module_function

    def install
      return if @installed

      draw = proc do |placed, mesh, _context, _extra|
        ShapeCollector.current&.draw_mesh(placed, mesh)
        self
      end
      %w[IfcExtrudedAreaSolidHelper IfcFacetedBrepHelper IfcShellBasedSurfaceModelHelper].each do |name|
        helper(name)&.send(:define_method, :draw_by_polygon_mesh, &draw)
      end

      define_show("IfcMappedItemHelper") { |c, a1, a2, a3| c.show_mapped(self, a1, a2, a3) }
      define_show("IfcBooleanResultHelper") { |c, a1, a2, a3| c.show_boolean(self, a1, a2, a3) }
      define_show("IfcConnectedFaceSetHelper") { |c, a1, _a2, _a3| c.draw_mesh(a1, get_polygon_mesh) }
      define_show("IfcFaceBasedSurfaceModelHelper") do |c, a1, _a2, _a3|
        fbsm_faces&.each { |set| c.draw_mesh(a1, set.get_polygon_mesh) }
      end
      define_show("IfcBoundingBoxHelper") do |c, a1, _a2, _a3|
        c.note("IfcBoundingBox: only a bounding box is given")
        c.draw_mesh(a1, ShapeHooks.box_mesh(corner&.coordinates, xdim, ydim, zdim))
      end
      # Every other representation item: counted, so that nothing is
      # dropped silently. (The extension's own `show` of extruded solids,
      # breps and surface models comes first in the method lookup.)
      define_show("IfcRepresentationItemHelper") { |c, *| c.unsupported(type) }
      @installed = true
    end

    def helper(name) = Object.const_defined?(name, false) ? Object.const_get(name, false) : nil

    def define_show(name, &body)
      mod = helper(name)
      return unless mod

      mod.send(:define_method, :show) do |a1 = nil, a2 = nil, a3 = nil|
        collector = ShapeCollector.current
        instance_exec(collector, a1, a2, a3, &body) if collector
        self
      end
    end

    # The six faces of an axis-aligned box from its corner and sizes, as a
    # PolygonMesh.
    def box_mesh(corner, dx, dy, dz)
      return nil unless corner && dx && dy && dz

      x0, y0, z0 = corner.map(&:to_f)
      z0 ||= 0.0
      x1 = x0 + dx
      y1 = y0 + dy
      z1 = z0 + dz
      p = ->(x, y, z) { [x, y, z] }
      [[p.(x0, y0, z0), p.(x0, y1, z0), p.(x1, y1, z0), p.(x1, y0, z0)],
       [p.(x0, y0, z1), p.(x1, y0, z1), p.(x1, y1, z1), p.(x0, y1, z1)],
       [p.(x0, y0, z0), p.(x1, y0, z0), p.(x1, y0, z1), p.(x0, y0, z1)],
       [p.(x1, y0, z0), p.(x1, y1, z0), p.(x1, y1, z1), p.(x1, y0, z1)],
       [p.(x1, y1, z0), p.(x0, y1, z0), p.(x0, y1, z1), p.(x1, y1, z1)],
       [p.(x0, y1, z0), p.(x0, y0, z0), p.(x0, y0, z1), p.(x0, y1, z1)]].map { |l| [l] }
    end
  end
end
