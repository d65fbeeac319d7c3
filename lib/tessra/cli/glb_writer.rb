# frozen_string_literal: true

require "json"
require_relative "palette"

module TessraCLI
  # Writes binary glTF 2.0 (.glb): a 12-byte header, a JSON chunk and one
  # binary chunk. The scene has one root node that turns the model's z-up
  # coordinates into glTF's y-up, one child node per IFC type, and under it
  # one node per product, named by GlobalId and Name and carrying both (and
  # the IFC type) in its extras. Each product node is translated to the
  # lower corner of its bounding box and its vertices are stored relative to
  # that corner, so that 32-bit floats keep millimetre precision even in
  # models placed far from the origin.
  class GlbWriter
    MAGIC = 0x46546C67      # "glTF"
    JSON_CHUNK = 0x4E4F534A # "JSON"
    BIN_CHUNK = 0x004E4942  # "BIN\0"
    FLOAT = 5126
    UNSIGNED_SHORT = 5123
    UNSIGNED_INT = 5125
    ARRAY_BUFFER = 34_962
    ELEMENT_ARRAY_BUFFER = 34_963
    # Rotation of -90 degrees about x: (x, y, z) -> (x, z, -y).
    Z_UP_TO_Y_UP = [-Math.sqrt(0.5), 0.0, 0.0, Math.sqrt(0.5)].freeze
    MAX_BYTES = 0xFFFF_FFFF

    class Error < StandardError; end

    attr_reader :product_count, :triangle_count

    def initialize(path, model_name: "IFC model", generator: "tessra")
      @path = path
      @model_name = model_name
      @generator = generator
      @bin = []
      @bin_size = 0
      @buffer_views = []
      @accessors = []
      @meshes = []
      @materials = []
      @material_index = {}
      @products = []
      @product_count = 0
      @triangle_count = 0
    end

    # Adds one product with its Mesh (world coordinates in metres); a
    # product without triangles gets no node.
    def add_product(type:, global_id:, name:, mesh:, notes: [])
      return if mesh.empty?

      min, = mesh.bounds
      origin = min
      rel = Array.new(mesh.positions.size) { |i| mesh.positions[i] - origin[i % 3] }
      pos_bytes = rel.pack("e*")
      rounded = pos_bytes.unpack("e*")
      pos_min = [0, 1, 2].map { |i| rounded.each_slice(3).map { |p| p[i] }.min }
      pos_max = [0, 1, 2].map { |i| rounded.each_slice(3).map { |p| p[i] }.max }

      position = accessor(view(pos_bytes, ARRAY_BUFFER), FLOAT, mesh.vertex_count, "VEC3", min: pos_min, max: pos_max)
      normal = accessor(view(mesh.normals.pack("e*"), ARRAY_BUFFER), FLOAT, mesh.vertex_count, "VEC3")
      small = mesh.vertex_count <= 0xFFFF
      index_bytes = mesh.indices.pack(small ? "v*" : "V*")
      indices = accessor(view(index_bytes, ELEMENT_ARRAY_BUFFER), small ? UNSIGNED_SHORT : UNSIGNED_INT,
                         mesh.indices.size, "SCALAR")
      @meshes << {
        "name" => node_name(global_id, name),
        "primitives" => [{ "attributes" => { "POSITION" => position, "NORMAL" => normal },
                           "indices" => indices, "material" => material(type), "mode" => 4 }]
      }
      extras = { "globalId" => global_id.to_s, "name" => name.to_s, "ifcType" => type }
      extras["notes"] = notes unless notes.empty?
      @products << { type: type, node: { "name" => node_name(global_id, name), "mesh" => @meshes.size - 1,
                                         "translation" => origin, "extras" => extras } }
      @product_count += 1
      @triangle_count += mesh.triangle_count
    end

    def finish
      File.binwrite(@path, to_glb)
      @path
    end

    def to_glb
      json = JSON.generate(document).b
      json << " " * ((4 - json.bytesize % 4) % 4)
      bin = @bin.join.b
      total = 12 + 8 + json.bytesize + (bin.empty? ? 0 : 8 + bin.bytesize)
      raise Error, "the model is too large for one .glb file (#{total} bytes)" if total > MAX_BYTES

      out = [MAGIC, 2, total].pack("V3")
      out << [json.bytesize, JSON_CHUNK].pack("V2") << json
      out << [bin.bytesize, BIN_CHUNK].pack("V2") << bin unless bin.empty?
      out
    end

    def document
      groups = @products.group_by { |p| p[:type] }.sort_by(&:first)
      nodes = [{ "name" => @model_name, "rotation" => Z_UP_TO_Y_UP, "children" => [] }]
      groups.each do |type, _|
        nodes[0]["children"] << nodes.size
        nodes << { "name" => type, "children" => [] }
      end
      groups.each_with_index do |(_, products), g|
        products.each do |p|
          nodes[1 + g]["children"] << nodes.size
          nodes << p[:node]
        end
      end
      doc = {
        "asset" => { "version" => "2.0", "generator" => @generator },
        "scene" => 0,
        "scenes" => [{ "name" => @model_name, "nodes" => [0] }],
        "nodes" => nodes
      }
      return doc if @meshes.empty?

      doc.merge(
        "meshes" => @meshes, "materials" => @materials, "accessors" => @accessors,
        "bufferViews" => @buffer_views, "buffers" => [{ "byteLength" => @bin_size }]
      )
    end

    private

    def node_name(global_id, name)
      name.to_s.empty? ? global_id.to_s : "#{global_id} #{name}"
    end

    # Appends bytes as a buffer view aligned to 4 bytes; returns its index.
    def view(bytes, target)
      @buffer_views << { "buffer" => 0, "byteOffset" => @bin_size, "byteLength" => bytes.bytesize, "target" => target }
      pad = (4 - bytes.bytesize % 4) % 4
      @bin << bytes
      @bin << ("\0" * pad) if pad.positive?
      @bin_size += bytes.bytesize + pad
      @buffer_views.size - 1
    end

    def accessor(view, component_type, count, type, min: nil, max: nil)
      a = { "bufferView" => view, "componentType" => component_type, "count" => count, "type" => type }
      a["min"] = min if min
      a["max"] = max if max
      @accessors << a
      @accessors.size - 1
    end

    def material(type)
      @material_index[type] ||= begin
        rgba = Palette.rgba(type)
        m = { "name" => type,
              "pbrMetallicRoughness" => { "baseColorFactor" => rgba, "metallicFactor" => 0.0,
                                          "roughnessFactor" => 0.9 },
              "doubleSided" => true }
        m["alphaMode"] = "BLEND" if rgba[3] < 1.0
        @materials << m
        @materials.size - 1
      end
    end
  end
end
