# frozen_string_literal: true

require_relative "model_file"
require_relative "spatial"
require_relative "transform"
require_relative "section"
require_relative "svg_plan"

module TessraCLI
  # `tessra plan`: the storeys cut by a horizontal plane (1.0 m above each
  # storey's level unless --cut says otherwise). Without --storey or --all
  # it writes one SVG per storey next to the output name
  # (house.svg -> house-00-Ground_floor.svg).
  class PlanCommand
    DEFAULT_CUT = 1.0

    def initialize(model, opts, source, progress: nil)
      @model = model
      @opts = opts
      @source = source
      @progress = progress
    end

    # The files this run writes, known once the storeys are read.
    def outputs
      return [@opts[:output]] if @opts[:storey] || @opts[:all] || storeys.size < 2

      base = @opts[:output].sub(/\.svg\z/i, "")
      storeys.each_with_index.map { |s, i| format("%s-%02d-%s.svg", base, i, s.name.gsub(/[^\p{Alnum}.-]+/, "_")) }
    end

    # Meshes the model, cuts it and writes the pictures through a SafeOutput
    # made by +open_files+ (called with the paths); answers the summary line.
    def write(open_files)
      meshes = collect
      paths = outputs
      pictures = panels(meshes)
      open_files.call(paths) do |files|
        if paths.size == 1
          files.write(paths[0], picture(pictures).to_svg)
        else
          pictures.each_with_index { |panel, i| files.write(paths[i], picture([panel]).to_svg) }
        end
      end
      drawn = pictures.sum { |_, items| items.size }
      "wrote #{paths.join(', ')}: #{pictures.size} storey#{'s' if pictures.size != 1}, #{drawn} elements drawn"
    end

    def summary_lines = @kernel ? @kernel.summary_lines(@warned) : []

    private

    def spatial = @spatial ||= Spatial.new(@model.design)

    def storeys
      @storeys ||= if @opts[:storey] then [spatial.find_storey(@opts[:storey])]
                   else spatial.storeys
                   end
    end

    def collect
      @kernel = @source.call(types: list(@opts[:include]), exclude: list(@opts[:exclude]), progress: @progress)
      list = []
      @warned = []
      @kernel.each do |r|
        @warned << r unless r.warnings.empty?
        list << [r.id, r.type, title(r), r.positions.unpack("e*"), r.indices.unpack("V*")] unless r.indices.empty?
      end
      list
    end

    def list(types) = types.nil? || types.empty? ? nil : types

    def title(r) = [r.type, r.name, r.global_id].reject(&:empty?).join(" · ")

    # [title, items] per storey (one for a model without storeys).
    def panels(meshes)
      cut = @opts[:cut] || DEFAULT_CUT
      if storeys.empty?
        low = meshes.flat_map { |m| m[3].each_slice(3).map { |p| p[2] } }.min || 0.0
        return [["whole model, cut at #{format('%.2f', low + cut)} m", items(meshes, low + cut)]]
      end

      storeys.map do |s|
        ids = spatial.ids_in(s)
        level = level_of(s)
        [format("%s (cut %+.2f m)", s.name.empty? ? s.global_id : s.name, cut), items(meshes.select { |m| ids.include?(m[0]) }, level + cut)]
      end
    end

    def items(meshes, height)
      meshes.filter_map do |_id, type, title, positions, indices|
        loops = Section.cut(positions, indices, height)
        below = loops.empty? ? Section.outline_below(positions, indices, height) : []
        next if loops.empty? && below.empty?

        { type: type, title: title, cut: loops, below: below }
      end
    end

    # The storey's level in metres: the height of its placement, or its
    # Elevation attribute.
    def level_of(storey)
      e = storey.entity
      if e.respond_to?(:get_trans_ary)
        z = Extension.guard("placing #{storey.name}") { Transform.from_trans_ary(e.get_trans_ary).apply([0.0, 0.0, 0.0])[2] }
        return z * @model.metres if z.finite?
      end
      (storey.elevation || 0.0) * @model.metres
    end

    def picture(pictures)
      plan = SvgPlan.new(title: File.basename(@model.path), north: true_north)
      pictures.each { |title, items| plan.add_panel(title, items) }
      plan
    end

    # The direction of true north from the model's 3-D context, or nil.
    def true_north
      @model.design.find_objects("IfcGeometricRepresentationContext").each do |c|
        next unless c && c.type == "IfcGeometricRepresentationContext" && c.respond_to?(:true_north)

        ratios = c.true_north&.direction_ratios
        return ratios.first(2).map(&:to_f) if ratios && ratios.size >= 2 && ratios.first(2).any? { |v| v.to_f.abs > 1e-9 }
      end
      nil
    rescue StandardError
      nil
    end
  end
end
