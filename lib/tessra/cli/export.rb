# frozen_string_literal: true

require_relative "model_file"
require_relative "spatial"
require_relative "transform"
require_relative "instancing"

module TessraCLI
  # `tessra export`: the kernel's product meshes written as glTF or OBJ,
  # arranged in the model's spatial tree (project, site, building, storey,
  # element; elements outside the tree in a group of their own), with the
  # account the command prints afterwards.
  class Export
    OUTSIDE = "Elements outside the spatial structure"

    def initialize(model, opts, source, progress: nil)
      @model = model
      @opts = opts
      @source = source
      @progress = progress
      @products = 0
      @warned = []
    end

    # Meshes the model and writes the output into +files+ (a SafeOutput);
    # answers the line that says what was written. Each product's mesh
    # goes to the writer as the kernel delivers it and is not kept.
    def write(files)
      started = Process.clock_gettime(Process::CLOCK_MONOTONIC)
      path = @opts[:output]
      prepare
      counts = if File.extname(path).casecmp?(".obj")
                 write_obj(files, path)
               else
                 write_glb(files, path)
               end
      secs = Process.clock_gettime(Process::CLOCK_MONOTONIC) - started
      return "wrote #{path}: no meshes (#{empty_reason}); the file is valid and holds no geometry" if @products.zero?

      format("wrote %s: %d products, %d meshes, %d triangles (%.1f s)", path, @products, counts[0], counts[1], secs)
    end

    # Warnings and failures, for standard error.
    def summary_lines
      lines = []
      lines << "warning: the model declares no length unit; metres assumed" if @no_unit
      lines.concat(@meshes.summary_lines(@warned)) if @meshes
      lines
    end

    private

    Warned = Struct.new(:id, :warnings)

    def prepare
      @spatial = Spatial.new(@model.design)
      @keep = @opts[:storey] ? @spatial.ids_in(@spatial.find_storey(@opts[:storey])) : nil
      @origin = origin
      @meshes = @source.call(types: list(@opts[:include]), exclude: list(@opts[:exclude]), origin: @origin,
                             progress: @progress)
    end

    # Yields each record to be written, in product order.
    def each_record
      @meshes.each do |record|
        next if @keep && !@keep.include?(record.id)
        next if record.indices.bytesize.zero?

        @products += 1
        @warned << Warned.new(record.id, record.warnings) unless record.warnings.empty?
        yield record
      end
    end

    def list(types) = types.nil? || types.empty? ? nil : types

    # Meshes are made relative to the position of the first storey (else
    # the building's, else the site's): the elements lie near it even when
    # the site or the building carries the geographic offset, so that
    # float32 keeps millimetres in models placed far from the origin. The
    # root node puts the offset back unless --center asks to leave the
    # model near the origin.
    def origin
      @no_unit = @model.unit("LENGTHUNIT").nil?
      %w[IfcBuildingStorey IfcBuilding IfcSite].each do |type|
        node = first_of(type)
        next unless node && node.respond_to?(:get_trans_ary)

        location = Extension.guard("placing #{type}") { Transform.from_trans_ary(node.get_trans_ary).apply([0.0, 0.0, 0.0]) }
        return location.map { |c| c * @model.metres } if location.all?(&:finite?)
      end
      [0.0, 0.0, 0.0]
    end

    def first_of(type)
      found = nil
      @model.design.find_objects(type).each do |e|
        found = e
        break
      end
      found
    end

    def empty_reason
      failures = @meshes.failures.size
      return "#{failures} products could not be meshed" if failures.positive?
      return "the storey holds no meshed products" if @opts[:storey]

      "the model has no products with a shape the kernel meshes"
    end

    def root_extras
      extras = { "source" => File.basename(@model.path), "schema" => @model.schema }
      extras["offset"] = @origin if @opts[:center]
      extras
    end

    def write_glb(files, path)
      require_relative "glb_writer"
      writer = GlbWriter.new(model_name: File.basename(@model.path), generator: "tessra #{VERSION}",
                             spool: File.dirname(File.expand_path(path)))
      props = @opts[:properties] ? property_values : nil
      shared = Instancing.new(@origin)
      leaves = {}
      each_record do |r|
        mesh, matrix = shared.find(r)
        unless mesh
          mesh = writer.add_mesh(r)
          shared.remember(r, mesh)
        end
        extras = element_extras(r)
        extras.merge!(props[r.id] || {}) if props
        leaves[r.id] = writer.add_node(name: label(r), mesh: mesh, matrix: matrix, extras: extras)
      end
      tree = SceneTree.new(@spatial, leaves, writer).nodes
      writer.write(tree, files.sink(path), root_extras: root_extras, translation: @opts[:center] ? nil : @origin)
      [writer.mesh_count, writer.triangle_count]
    ensure
      writer&.close
    end

    def write_obj(files, path)
      require_relative "obj_writer"
      writer = ObjWriter.new(files, path, model_name: File.basename(@model.path), generator: "tessra #{VERSION}",
                                          offset: @opts[:center] ? [0.0, 0.0, 0.0] : @origin)
      each_record do |r|
        storey = @spatial.storey_of(r.id)
        writer.add(label(r), r, group: storey ? storey.name : OUTSIDE)
      end
      writer.finish
      [@products, writer.triangle_count]
    end

    def label(r)
      gid = r.global_id
      name = r.name
      name.empty? ? gid : "#{gid} #{name}"
    end

    def element_extras(r)
      storey = @spatial.storey_of(r.id)
      extras = { "globalId" => r.global_id, "name" => r.name, "ifcType" => r.type }
      extras["storey"] = storey.name if storey
      extras["warnings"] = r.warnings unless r.warnings.empty?
      extras
    end

    def property_values
      require_relative "props"
      PropertyTable.new(@model, types: %w[IfcProduct]).extras_by_id
    end
  end

  # The glTF node tree: spatial objects that hold (directly or below) a
  # meshed element, their elements, and a group for the elements the
  # spatial structure does not reach. Elements are node indices the
  # writer already holds; spatial objects are Hashes made here.
  class SceneTree
    # +leaves+: product instance number => element node index, in the
    # order the elements were added (the Hash gets the spatial nodes too);
    # +writer+ takes the children of element nodes (#add_child).
    def initialize(spatial, leaves, writer)
      @spatial = spatial
      @leaves = leaves
      @writer = writer
    end

    def nodes
      built = @leaves
      roots = []
      outside = []
      built.keys.each { |id| attach(id, built, roots, outside) }
      roots << { name: Export::OUTSIDE, children: outside } unless outside.empty?
      roots
    end

    private

    # Hangs the node of instance +id+ under the nearest object it belongs
    # to that has a node (creating the spatial objects' nodes on the way;
    # openings between a door and its wall are passed over). An element
    # whose chain does not end at the project goes to +outside+.
    def attach(id, built, roots, outside)
      chain = ancestors(id)
      unless chain.last == @spatial.project&.id
        outside << built[id]
        return
      end

      child = built[id]
      chain.each do |pid|
        if (parent = built[pid])
          parent.is_a?(Integer) ? @writer.add_child(parent, child) : parent[:children] << child
          return
        end
        n = @spatial.node(pid)
        next if n.type == "IfcOpeningElement"

        built[pid] = { name: [n.type, n.name].reject(&:empty?).join(" "), children: [child],
                       extras: { "globalId" => n.global_id, "name" => n.name, "ifcType" => n.type } }
        child = built[pid]
      end
      roots << child
    end

    def ancestors(id)
      chain = []
      parent = @spatial.parent(id)
      while parent && chain.size < Spatial::MAX_DEPTH
        chain << parent
        parent = @spatial.parent(parent)
      end
      chain
    end
  end
end
