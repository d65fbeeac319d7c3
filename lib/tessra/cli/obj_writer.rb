# frozen_string_literal: true

require_relative "palette"

module TessraCLI
  # Writes Wavefront OBJ with a material library beside it (OUT.mtl, one
  # material per IFC type). Each product is one object ("o GlobalId Name"),
  # in the group of its IFC type ("g IfcWall"), with flat vertex normals.
  # Coordinates are metres with y up, as most OBJ viewers expect: the
  # model's (x, y, z) is written as (x, z, -y). Products are streamed to the
  # file as they come, so memory does not grow with the model.
  class ObjWriter
    attr_reader :product_count, :triangle_count, :mtl_path

    def initialize(path, model_name: "IFC model", generator: "tessra")
      @path = path
      @mtl_path = path.sub(/\.obj\z/i, "") + ".mtl"
      @io = File.open(path, "wb")
      @io.write("# #{one_line(model_name)}\n# written by #{generator}\n")
      @io.write("mtllib #{File.basename(@mtl_path)}\n")
      @types = []
      @vertex_base = 0
      @product_count = 0
      @triangle_count = 0
    end

    def add_product(type:, global_id:, name:, mesh:, notes: [])
      return if mesh.empty?

      @types << type unless @types.include?(type)
      out = +""
      label = name.to_s.empty? ? global_id.to_s : "#{global_id} #{name}"
      out << "o #{one_line(label)}\n"
      notes.each { |n| out << "# #{one_line(n)}\n" }
      out << "g #{type}\nusemtl #{type}\n"
      mesh.positions.each_slice(3) { |x, y, z| out << format("v %.6f %.6f %.6f\n", x, z, -y) }
      mesh.normals.each_slice(3) { |x, y, z| out << format("vn %.4f %.4f %.4f\n", x, z, -y) }
      b = @vertex_base + 1
      mesh.indices.each_slice(3) do |i, j, k|
        out << "f #{i + b}//#{i + b} #{j + b}//#{j + b} #{k + b}//#{k + b}\n"
      end
      @io.write(out)
      @vertex_base += mesh.vertex_count
      @product_count += 1
      @triangle_count += mesh.triangle_count
    end

    def finish
      @io.close
      File.open(@mtl_path, "wb") do |mtl|
        @types.each do |type|
          r, g, b, a = Palette.rgba(type)
          mtl.write(format("newmtl %s\nKd %.3f %.3f %.3f\nKa 0 0 0\nd %.2f\nillum 1\n\n", type, r, g, b, a))
        end
      end
      @path
    end

    private

    def one_line(text) = text.to_s.scrub.gsub(/[\r\n\t]+/, " ").strip
  end
end
