# frozen_string_literal: true

require_relative "triangulator"

module TessraCLI
  # The triangles of one product in world coordinates (metres, z up): flat
  # lists of positions and per-vertex normals (three Floats per vertex) and
  # triangle indices (three per triangle). Each face keeps its own vertices
  # so that its normal stays flat.
  class Mesh
    attr_reader :positions, :normals, :indices

    def initialize
      @positions = []
      @normals = []
      @indices = []
    end

    def vertex_count = @positions.size / 3
    def triangle_count = @indices.size / 3
    def empty? = @indices.empty?

    # Adds one solid: its faces, each a list of loops of [x, y, z] points
    # with the outer loop first. The triangles of a solid are turned
    # outwards as a whole when their signed volume says they face inwards,
    # so that the winding of the source (which may be either) does not
    # decide which side a viewer lights.
    def add_solid(faces)
      first_index = @indices.size
      first_vertex = vertex_count
      faces.each do |loops|
        face = Triangulator.face(loops)
        next unless face

        points, tris, normal = face
        base = vertex_count
        points.each do |p|
          @positions.push(p[0], p[1], p[2])
          @normals.push(normal[0], normal[1], normal[2])
        end
        tris.each { |i| @indices << base + i }
      end
      turn_outwards(first_index, first_vertex)
      self
    end

    # [[minx, miny, minz], [maxx, maxy, maxz]], or nil when empty.
    def bounds
      return nil if @positions.empty?

      min = [Float::INFINITY] * 3
      max = [-Float::INFINITY] * 3
      @positions.each_slice(3) do |p|
        3.times do |i|
          min[i] = p[i] if p[i] < min[i]
          max[i] = p[i] if p[i] > max[i]
        end
      end
      [min, max]
    end

    private

    def turn_outwards(first_index, first_vertex)
      return if @indices.size == first_index

      pos = @positions
      o = first_vertex * 3
      ox = pos[o]
      oy = pos[o + 1]
      oz = pos[o + 2]
      volume = 0.0
      (first_index...@indices.size).step(3) do |k|
        a = @indices[k] * 3
        b = @indices[k + 1] * 3
        c = @indices[k + 2] * 3
        ax = pos[a] - ox
        ay = pos[a + 1] - oy
        az = pos[a + 2] - oz
        bx = pos[b] - ox
        by = pos[b + 1] - oy
        bz = pos[b + 2] - oz
        cx = pos[c] - ox
        cy = pos[c + 1] - oy
        cz = pos[c + 2] - oz
        volume += ax * (by * cz - bz * cy) - ay * (bx * cz - bz * cx) + az * (bx * cy - by * cx)
      end
      return unless volume.negative?

      (first_index...@indices.size).step(3) { |k| @indices[k + 1], @indices[k + 2] = @indices[k + 2], @indices[k + 1] }
      ((first_vertex * 3)...@normals.size).each { |i| @normals[i] = -@normals[i] }
    end
  end
end
