# frozen_string_literal: true

require "json"
require "tempfile"
require "tmpdir"
require_relative "errors"

module TessraCLI
  # Writes binary glTF 2.0 (.glb): a 12-byte header, a JSON chunk and one
  # binary chunk. The node tree is the SceneTree's (project, site, building,
  # storey, element); each element node refers to a glTF mesh with one
  # primitive per colour, and elements that share a mesh (instances) refer
  # to the same one with a matrix of their own. Materials are PBR
  # metallic-roughness from the colours, blended when translucent.
  # Writes binary glTF 2.0 (.glb): a 12-byte header, a JSON chunk and one
  # binary chunk. The node tree is the SceneTree's (project, site, building,
  # storey, element); each element node refers to a glTF mesh with one
  # primitive per colour, and elements that share a mesh (instances) refer
  # to the same one with a matrix of their own. Materials are PBR
  # metallic-roughness from the colours, blended when translucent.
  #
  # Meshes, their accessors and element nodes go to unnamed temporary files
  # as they are added, so that memory holds only the materials and the
  # spatial nodes however large the model is; #write assembles the file
  # from them.
  class GlbWriter
    MAGIC = 0x46546C67      # "glTF"
    JSON_CHUNK = 0x4E4F534A # "JSON"
    BIN_CHUNK = 0x004E4942  # "BIN\0"
    FLOAT = 5126
    UNSIGNED_INT = 5125
    ARRAY_BUFFER = 34_962
    ELEMENT_ARRAY_BUFFER = 34_963
    # Rotation of -90 degrees about x: (x, y, z) -> (x, z, -y).
    Z_UP_TO_Y_UP = [-Math.sqrt(0.5), 0.0, 0.0, Math.sqrt(0.5)].freeze
    MAX_BYTES = 0xFFFF_FFFF

    attr_reader :mesh_count, :triangle_count

    # +spool+ is the folder of the temporary files (the output's own folder
    # keeps them off a memory-backed /tmp).
    def initialize(model_name: "IFC model", generator: "tessra", spool: Dir.tmpdir)
      @model_name = model_name
      @generator = generator
      # Two buffer views: every mesh's positions and normals, then every
      # index; accessors point into them by offset.
      @vertices = Spool.new(spool)
      @indices = Spool.new(spool)
      @accessors = Spool.new(spool)
      @meshes = Spool.new(spool)
      @nodes = Spool.new(spool) # element nodes' JSON objects, comma-separated
      @node_ends = [] # where each element node's JSON ends in @nodes
      @accessor_count = 0
      @node_count = 0
      @children = {} # element node -> children (node indices or spatial node Hashes)
      @materials = []
      @material_index = {}
      @mesh_count = 0
      @triangle_count = 0
    end

    # Adds a mesh (a KernelMeshes::Record's data) and answers its index.
    def add_mesh(record)
      count = record.vertex_count
      min, max = bounds(record.positions)
      position = accessor(0, @vertices.append(record.positions), FLOAT, count, "VEC3", min: min, max: max)
      normal = accessor(0, @vertices.append(record.normals), FLOAT, count, "VEC3")
      # The kernel's uint32 indices go in as they are, a colour's ranges
      # cut out of the packed String.
      index_count = record.indices.bytesize / 4
      primitives = by_colour(record, index_count).map do |rgba, spans|
        part = spans.map { |first, n| record.indices.byteslice(first * 4, n * 4) }.join
        acc = accessor(1, @indices.append(part), UNSIGNED_INT, part.bytesize / 4, "SCALAR")
        { "attributes" => { "POSITION" => position, "NORMAL" => normal }, "indices" => acc,
          "material" => material(rgba, record.closed), "mode" => 4 }
      end
      @meshes.item(JSON.generate({ "primitives" => primitives }))
      @mesh_count += 1
      @triangle_count += index_count / 3
      @mesh_count - 1
    end

    # Adds an element node (name, mesh, matrix, extras) and answers its
    # node index, for the tree given to #write and for #add_child.
    def add_node(name:, mesh: nil, matrix: nil, extras: nil)
      node = { "name" => name }
      node["mesh"] = mesh if mesh
      node["matrix"] = matrix if matrix
      node["extras"] = extras if extras
      @nodes.item(JSON.generate(node))
      @node_ends << @nodes.size
      @node_count += 1
    end

    # Hangs +child+ (a node index or a spatial node Hash) under the element
    # node +parent+.
    def add_child(parent, child) = (@children[parent] ||= []) << child

    # The file's bytes for the node tree +tree+, handed to +sink+ piece by
    # piece. The tree's entries are element node indices (from #add_node)
    # or Hashes with name, children, mesh, matrix and extras. Answers the
    # sink.
    def write(tree, sink = +"".b, root_extras: {}, translation: nil)
      json = Spool.new(@nodes.dir)
      document(tree, root_extras, translation, json)
      pad = (4 - json.size % 4) % 4
      bin_size = @vertices.size + @indices.size
      total = 12 + 8 + json.size + pad + (bin_size.zero? ? 0 : 8 + bin_size)
      raise Error, "the model is too large for one .glb file (#{total} bytes)" if total > MAX_BYTES

      sink << ([MAGIC, 2, total].pack("V3") << [json.size + pad, JSON_CHUNK].pack("V2"))
      json.copy_to(sink)
      sink << (" " * pad)
      return sink if bin_size.zero?

      sink << [bin_size, BIN_CHUNK].pack("V2")
      @vertices.copy_to(sink)
      @indices.copy_to(sink)
      sink
    ensure
      json&.close
    end

    def to_glb(tree, **opts) = write(tree, **opts)

    # Removes the temporary files (they are unnamed: closing frees them).
    def close = [@vertices, @indices, @accessors, @meshes, @nodes].each(&:close)

    private

    # The document's JSON into +out+: the nodes (the root, the element
    # nodes in the order they were added, then the spatial nodes), the
    # meshes and accessors copied from their files.
    def document(tree, root_extras, translation, out)
      root = { "name" => @model_name, "rotation" => Z_UP_TO_Y_UP }
      # The offset is given in the model's z-up axes; the root node applies
      # it after turning them to y-up.
      root["translation"] = [translation[0], translation[2], -translation[1]] if translation&.any? { |c| c != 0 }
      root["extras"] = root_extras unless root_extras.empty?
      spatial = []
      children = tree.map { |n| number(n, spatial) }
      @children.each_value { |list| list.map! { |c| number(c, spatial) } }
      root["children"] = children unless children.empty?
      doc = {
        "asset" => { "version" => "2.0", "generator" => @generator },
        "scene" => 0,
        "scenes" => [{ "name" => @model_name, "nodes" => [0] }]
      }
      unless @mesh_count.zero?
        doc.merge!("materials" => @materials,
                   "bufferViews" => [
                     { "buffer" => 0, "byteOffset" => 0, "byteLength" => @vertices.size, "byteStride" => 12,
                       "target" => ARRAY_BUFFER },
                     { "buffer" => 0, "byteOffset" => @vertices.size, "byteLength" => @indices.size,
                       "target" => ELEMENT_ARRAY_BUFFER }
                   ],
                   "buffers" => [{ "byteLength" => @vertices.size + @indices.size }])
      end
      out << JSON.generate(doc).chomp("}") << ',"nodes":[' << JSON.generate(root)
      out << "," unless @node_count.zero?
      # Element nodes with children get them spliced in before their
      # closing brace.
      at = 0
      @children.keys.sort.each do |index|
        close = @node_ends[index - 1] - 1
        @nodes.copy_to(out, at, close)
        out << ',"children":' << JSON.generate(@children[index])
        at = close
      end
      @nodes.copy_to(out, at)
      spatial.each { |n| out << "," << JSON.generate(n) }
      out << "]"
      unless @mesh_count.zero?
        out << ',"meshes":['
        @meshes.copy_to(out)
        out << '],"accessors":['
        @accessors.copy_to(out)
        out << "]"
      end
      out << "}"
    end

    # The node index of tree entry +node+: an element node's own, or the
    # next one after the element nodes for a spatial node, whose JSON
    # object goes into +spatial+ (its children numbered first, so that
    # numbers follow the order of the list).
    def number(node, spatial)
      return node if node.is_a?(Integer)

      out = { "name" => node[:name] }
      index = @node_count + 1 + spatial.size
      spatial << out
      out["mesh"] = node[:mesh] if node[:mesh]
      out["matrix"] = node[:matrix] if node[:matrix]
      out["extras"] = node[:extras] if node[:extras]
      kids = node[:children].to_a.map { |c| number(c, spatial) }
      out["children"] = kids unless kids.empty?
      index
    end

    # [rgba, [[first, count], ...]] per colour, in order of first use; a
    # mesh without ranges is one grey primitive.
    def by_colour(record, index_count)
      ranges = record.ranges.to_a
      return [[[0.7, 0.7, 0.7, 1.0], [[0, index_count]]]] if ranges.empty?

      groups = {}
      ranges.each do |r|
        first = r.first_index.clamp(0, index_count)
        n = r.index_count.clamp(0, index_count - first)
        n -= n % 3
        (groups[r.rgba.map { |c| c.to_f.clamp(0.0, 1.0).round(4) }] ||= []) << [first, n] if n.positive?
      end
      groups.empty? ? [[[0.7, 0.7, 0.7, 1.0], [[0, index_count - index_count % 3]]]] : groups.to_a
    end

    # Per-axis minimum and maximum of packed float32 x y z triples.
    def bounds(packed)
      min = [Float::INFINITY] * 3
      max = [-Float::INFINITY] * 3
      packed.unpack("e*").each_slice(3) do |p|
        3.times do |i|
          min[i] = p[i] if p[i] < min[i]
          max[i] = p[i] if p[i] > max[i]
        end
      end
      [min, max]
    end

    def accessor(view, offset, component_type, count, type, min: nil, max: nil)
      a = { "bufferView" => view, "byteOffset" => offset, "componentType" => component_type, "count" => count,
            "type" => type }
      a["min"] = min if min
      a["max"] = max if max
      @accessors.item(JSON.generate(a))
      (@accessor_count += 1) - 1
    end

    def material(rgba, closed)
      key = [rgba, closed]
      @material_index[key] ||= begin
        m = { "name" => format("colour %02x%02x%02x%s", *rgba.first(3).map { |c| (c * 255).round }, rgba[3] < 1 ? " translucent" : ""),
              "pbrMetallicRoughness" => { "baseColorFactor" => rgba, "metallicFactor" => 0.0, "roughnessFactor" => 0.8 } }
        m["alphaMode"] = "BLEND" if rgba[3] < 1.0
        m["doubleSided"] = true if !closed || rgba[3] < 1.0
        @materials << m
        @materials.size - 1
      end
    end

    # An unnamed temporary file that collects bytes: its name is removed
    # as soon as it is made, so nothing is left behind on any way out.
    class Spool
      CHUNK = 1 << 20

      attr_reader :size, :dir

      def initialize(dir)
        @dir = dir
        @io = begin
          Tempfile.create(".tessra-spool", dir, mode: File::BINARY)
        rescue SystemCallError
          Tempfile.create(".tessra-spool", Dir.tmpdir, mode: File::BINARY).tap { @dir = Dir.tmpdir }
        end
        File.unlink(@io.path)
        @size = 0
        @items = 0
      rescue SystemCallError => e
        raise Error, "cannot make a temporary file in #{dir}: #{e.message}"
      end

      def <<(bytes)
        @io.write(bytes)
        @size += bytes.bytesize
        self
      end

      # Appends bytes; answers the offset they start at.
      def append(bytes)
        at = @size
        self << bytes
        at
      end

      # Appends one entry of a comma-separated list.
      def item(text)
        self << "," unless (@items += 1) == 1
        self << text
      end

      # Hands the bytes to +sink+ a megabyte at a time, through one buffer
      # (a fresh String per piece would leave the collector megabytes of
      # garbage to find).
      def copy_to(sink, from = 0, to = @size)
        @io.flush
        buffer = String.new(capacity: CHUNK, encoding: Encoding::BINARY)
        while from < to
          @io.pread([CHUNK, to - from].min, from, buffer)
          break if buffer.empty?

          sink << buffer
          from += buffer.bytesize
        end
      end

      def close
        @io.close unless @io.closed?
      end
    end
  end
end
