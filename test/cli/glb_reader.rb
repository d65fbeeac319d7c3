# frozen_string_literal: true

require "json"

# Reads a binary glTF file back for the tests: checks its container layout
# (raising on any violation) and decodes accessors, so that tests can compare
# what was written with what a viewer would load.
class GlbReader
  class Invalid < StandardError; end

  attr_reader :json, :bin, :bytes

  def initialize(bytes)
    @bytes = bytes.b
    raise Invalid, "shorter than a header" if @bytes.bytesize < 20

    magic, version, length = @bytes.unpack("V3")
    raise Invalid, "magic #{format('%#x', magic)}" unless magic == 0x46546C67
    raise Invalid, "version #{version}" unless version == 2
    raise Invalid, "length field #{length}, file #{@bytes.bytesize}" unless length == @bytes.bytesize

    chunks = []
    pos = 12
    while pos < length
      clen, ctype = @bytes.byteslice(pos, 8).unpack("V2")
      raise Invalid, "chunk at #{pos} not 4-byte aligned (#{clen})" unless (clen % 4).zero?
      raise Invalid, "chunk at #{pos} runs past the end" if pos + 8 + clen > length

      chunks << [ctype, @bytes.byteslice(pos + 8, clen)]
      pos += 8 + clen
    end
    raise Invalid, "first chunk is not JSON" unless chunks[0] && chunks[0][0] == 0x4E4F534A
    raise Invalid, "second chunk is not BIN" if chunks[1] && chunks[1][0] != 0x004E4942

    @json = JSON.parse(chunks[0][1].force_encoding(Encoding::UTF_8))
    @bin = chunks[1] ? chunks[1][1] : "".b
  end

  def self.read(path) = new(File.binread(path))

  COMPONENTS = { "SCALAR" => 1, "VEC2" => 2, "VEC3" => 3, "VEC4" => 4 }.freeze
  FORMATS = { 5126 => ["e", 4], 5125 => ["V", 4], 5123 => ["v", 2], 5121 => ["C", 1] }.freeze

  # The values of an accessor as a flat Array, after checking that they
  # lie inside their buffer view and the view inside the buffer.
  def accessor(index)
    a = @json["accessors"].fetch(index)
    view = @json["bufferViews"].fetch(a["bufferView"])
    code, size = FORMATS.fetch(a["componentType"])
    n = a["count"] * COMPONENTS.fetch(a["type"])
    start = view["byteOffset"].to_i + a["byteOffset"].to_i
    raise Invalid, "view #{a['bufferView']} not 4-byte aligned" unless (view["byteOffset"].to_i % 4).zero?
    raise Invalid, "accessor #{index} runs past its view" if a["byteOffset"].to_i + n * size > view["byteLength"]
    raise Invalid, "view #{a['bufferView']} runs past the buffer" if
      view["byteOffset"].to_i + view["byteLength"] > @json["buffers"][0]["byteLength"]
    raise Invalid, "buffer longer than the BIN chunk" if @json["buffers"][0]["byteLength"] > @bin.bytesize

    @bin.byteslice(start, n * size).unpack("#{code}#{n}")
  end

  def nodes = @json["nodes"]

  # Product nodes (those with a mesh) with their world bounds in the
  # model's z-up axes: translation plus the POSITION accessor's range.
  def product_bounds
    nodes.select { |n| n["mesh"] }.to_h do |n|
      prim = @json["meshes"][n["mesh"]]["primitives"][0]
      acc = @json["accessors"][prim["attributes"]["POSITION"]]
      t = n["translation"] || [0, 0, 0]
      [n["extras"]["globalId"], [Array.new(3) { |i| t[i] + acc["min"][i] }, Array.new(3) { |i| t[i] + acc["max"][i] }]]
    end
  end
end
