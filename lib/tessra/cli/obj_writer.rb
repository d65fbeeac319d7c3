# frozen_string_literal: true

module TessraCLI
  # Writes Wavefront OBJ with its material library (OUT.mtl): the same
  # products, names and colours as the glTF export. Each product is one
  # object ("o GlobalId Name") in the group of its storey, with one material
  # per colour; coordinates are metres with y up, as most OBJ viewers
  # expect: the model's (x, y, z) is written (x, z, -y). Products stream to
  # the output as they come.
  class ObjWriter
    attr_reader :triangle_count

    # +files+ is the SafeOutput that holds +path+ and its .mtl; +offset+ (in
    # the model's z-up metres) is added to every position.
    def initialize(files, path, model_name: "IFC model", generator: "tessra", offset: [0.0, 0.0, 0.0])
      @files = files
      @path = path
      @mtl_path = path.sub(/\.obj\z/i, "") + ".mtl"
      @offset = offset
      @materials = {}
      @vertex_base = 0
      @triangle_count = 0
      @group = nil
      @files.write(@path, "# #{one_line(model_name)}\n# written by #{generator}\nmtllib #{quote(File.basename(@mtl_path))}\n")
    end

    def add(label, record, group:)
      out = +""
      if group != @group
        out << "g #{one_line(group).then { |g| g.empty? ? 'unnamed' : g }}\n"
        @group = group
      end
      out << "o #{one_line(label)}\n"
      ox, oy, oz = @offset
      record.positions.unpack("e*").each_slice(3) { |x, y, z| out << format("v %.6f %.6f %.6f\n", x + ox, z + oz, -(y + oy)) }
      record.normals.unpack("e*").each_slice(3) { |x, y, z| out << format("vn %.4f %.4f %.4f\n", x, z, -y) }
      indices = record.indices.unpack("V*")
      b = @vertex_base + 1
      spans(record, indices.size).each do |rgba, first, count|
        out << "usemtl #{material(rgba)}\n"
        indices[first, count].each_slice(3) do |i, j, k|
          out << "f #{i + b}//#{i + b} #{j + b}//#{j + b} #{k + b}//#{k + b}\n"
        end
      end
      @files.write(@path, out)
      @vertex_base += record.vertex_count
      @triangle_count += indices.size / 3
    end

    def finish
      mtl = +""
      @materials.each do |rgba, name|
        r, g, b, a = rgba
        mtl << format("newmtl %s\nKd %.4f %.4f %.4f\nKa 0 0 0\nd %.4f\nillum 1\n\n", name, r, g, b, a)
      end
      @files.write(@mtl_path, mtl)
    end

    private

    def spans(record, index_count)
      list = record.ranges.to_a.filter_map do |r|
        first = r.first_index.clamp(0, index_count)
        n = r.index_count.clamp(0, index_count - first)
        n -= n % 3
        [r.rgba.map(&:to_f), first, n] if n.positive?
      end
      list.empty? ? [[[0.7, 0.7, 0.7, 1.0], 0, index_count - index_count % 3]] : list
    end

    def material(rgba)
      @materials[rgba] ||= format("colour_%02x%02x%02x%02x", *rgba.map { |c| (c.clamp(0.0, 1.0) * 255).round })
    end

    # A file name with spaces is written in double quotes.
    def quote(name) = name.include?(" ") ? "\"#{name}\"" : name

    def one_line(text) = text.to_s.scrub.gsub(/[\r\n\t]+/, " ").strip
  end
end
