# frozen_string_literal: true

require "json"
require_relative "errors"

module TessraCLI
  # Writes binary glTF 2.0 (.glb): a 12-byte header, a JSON chunk and one
  # binary chunk. The node tree is the SceneTree's (project, site, building,
  # storey, element); each element node refers to a glTF mesh with one
  # primitive per colour, and elements that share a mesh (instances) refer
  # to the same one with a matrix of their own. Materials are PBR
  # metallic-roughness from the colours, blended when translucent.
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

    def initialize(model_name: "IFC model", generator: "tessra")
      @model_name = model_name
      @generator = generator
      # Two buffer views: every mesh's positions and normals, then every
      # index; accessors point into them by offset.
      @vertex_data = []
      @vertex_size = 0
      @index_data = []
      @index_size = 0
      @accessors = []
      @meshes = []
      @materials = []
      @material_index = {}
      @mesh_count = 0
      @triangle_count = 0
    end

    # Adds a mesh (a KernelMeshes::Record's data) and answers its index.
    def add_mesh(record)
      columns = record.positions.unpack("e*").each_slice(3).to_a.transpose
      count = record.vertex_count
      position = accessor(0, vertices(record.positions), FLOAT, count, "VEC3", min: columns.map(&:min), max: columns.map(&:max))
      normal = accessor(0, vertices(record.normals), FLOAT, count, "VEC3")
      # The kernel's uint32 indices go in as they are, a colour's ranges
      # cut out of the packed String.
      index_count = record.indices.bytesize / 4
      primitives = by_colour(record, index_count).map do |rgba, spans|
        part = spans.map { |first, n| record.indices.byteslice(first * 4, n * 4) }.join
        acc = accessor(1, indices(part), UNSIGNED_INT, part.bytesize / 4, "SCALAR")
        { "attributes" => { "POSITION" => position, "NORMAL" => normal }, "indices" => acc,
          "material" => material(rgba, record.closed), "mode" => 4 }
      end
      # Meshes and accessors are kept as their JSON text: far fewer objects
      # than Hashes for models with many products.
      @meshes << JSON.generate({ "primitives" => primitives })
      @mesh_count += 1
      @triangle_count += index_count / 3
      @meshes.size - 1
    end

    # The file's bytes for the node tree +tree+ (Hashes with name,
    # children, mesh, matrix, extras), handed to +sink+ piece by piece:
    # neither the JSON of the meshes and accessors nor the binary chunk is
    # joined into one String. Answers the sink.
    def write(tree, sink = +"".b, root_extras: {}, translation: nil)
      json = json_pieces(JSON.generate(document(tree, root_extras, translation)).force_encoding(Encoding::BINARY))
      json_size = json.sum(&:bytesize)
      pad = (4 - json_size % 4) % 4
      bin_size = @vertex_size + @index_size
      total = 12 + 8 + json_size + pad + (bin_size.zero? ? 0 : 8 + bin_size)
      raise Error, "the model is too large for one .glb file (#{total} bytes)" if total > MAX_BYTES

      sink << ([MAGIC, 2, total].pack("V3") << [json_size + pad, JSON_CHUNK].pack("V2"))
      json.each { |piece| sink << piece }
      sink << (" " * pad)
      return sink if bin_size.zero?

      sink << [bin_size, BIN_CHUNK].pack("V2")
      @vertex_data.each { |bytes| sink << bytes }
      @index_data.each { |bytes| sink << bytes }
      sink
    end

    def to_glb(tree, **opts) = write(tree, **opts)

    private

    # The document's JSON with the meshes and accessors spliced in before
    # its closing brace, as a list of Strings.
    def json_pieces(head)
      return [head] if @meshes.empty?

      head.chomp!("}")
      [head, ',"meshes":[', *@meshes.each_with_index.flat_map { |m, i| i.zero? ? [m] : [",", m] },
       '],"accessors":[', *@accessors.each_with_index.flat_map { |a, i| i.zero? ? [a] : [",", a] }, "]}"]
    end

    def document(tree, root_extras, translation)
      root = { "name" => @model_name, "rotation" => Z_UP_TO_Y_UP }
      # The offset is given in the model's z-up axes; the root node applies
      # it after turning them to y-up.
      root["translation"] = [translation[0], translation[2], -translation[1]] if translation&.any? { |c| c != 0 }
      root["extras"] = root_extras unless root_extras.empty?
      nodes = [root]
      children = tree.map { |n| add_node(n, nodes) }
      root["children"] = children unless children.empty?
      doc = {
        "asset" => { "version" => "2.0", "generator" => @generator },
        "scene" => 0,
        "scenes" => [{ "name" => @model_name, "nodes" => [0] }],
        "nodes" => nodes
      }
      return doc if @meshes.empty?

      doc.merge("materials" => @materials,
                "bufferViews" => [
                  { "buffer" => 0, "byteOffset" => 0, "byteLength" => @vertex_size, "byteStride" => 12,
                    "target" => ARRAY_BUFFER },
                  { "buffer" => 0, "byteOffset" => @vertex_size, "byteLength" => @index_size,
                    "target" => ELEMENT_ARRAY_BUFFER }
                ],
                "buffers" => [{ "byteLength" => @vertex_size + @index_size }])
    end

    def add_node(node, nodes)
      index = nodes.size
      out = { "name" => node[:name] }
      nodes << out
      out["mesh"] = node[:mesh] if node[:mesh]
      out["matrix"] = node[:matrix] if node[:matrix]
      out["extras"] = node[:extras] if node[:extras]
      kids = node[:children].to_a.map { |c| add_node(c, nodes) }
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

    # Appends float32 vertex data (a multiple of 4 bytes); answers its
    # offset in the vertex view.
    def vertices(bytes)
      @vertex_data << bytes
      (@vertex_size += bytes.bytesize) - bytes.bytesize
    end

    # Appends uint32 indices; answers their offset in the index view.
    def indices(bytes)
      @index_data << bytes
      (@index_size += bytes.bytesize) - bytes.bytesize
    end

    def accessor(view, offset, component_type, count, type, min: nil, max: nil)
      a = { "bufferView" => view, "byteOffset" => offset, "componentType" => component_type, "count" => count,
            "type" => type }
      a["min"] = min if min
      a["max"] = max if max
      @accessors << JSON.generate(a)
      @accessors.size - 1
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
  end
end
