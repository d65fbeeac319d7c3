# frozen_string_literal: true

module TessraCLI
  # Finds products that show the same representation map, so that their
  # meshes can be stored once. The kernel tells, for a product whose whole
  # body is one mapped representation left uncut, which map it is and the
  # matrix that places the map in the world; a later product of the same
  # map is drawn with the first one's mesh and the matrix that carries the
  # first placement onto its own. It shares only when that matrix is a
  # rotation (or mirror), uniform scale and translation, which glTF viewers
  # decompose, and when its colours and counts are the prototype's; anything
  # else keeps its own mesh. Only the prototypes' placements are kept, never
  # their geometry, so memory does not grow with the model's meshes.
  class Instancing
    Prototype = Struct.new(:mesh, :inverse, :signature)

    # +origin+ is what the kernel took off every position (metres, z up).
    def initialize(origin = [0.0, 0.0, 0.0])
      @origin = origin.map(&:to_f)
      @prototypes = Hash.new { |h, k| h[k] = [] }
    end

    # [mesh, matrix] when +record+ can be drawn with an earlier product's
    # mesh (matrix: column-major 4x4, nil for the same place), else nil.
    def find(record)
      return nil unless record.map_id

      transform = affine(record.map_transform)
      return nil unless transform

      sig = signature(record)
      @prototypes[record.map_id].each do |p|
        next unless p.signature == sig

        m = matrix(transform, p.inverse)
        return [p.mesh, identity?(m) ? nil : m] if m
      end
      nil
    end

    # Remembers that +record+'s own mesh was stored as +mesh+.
    def remember(record, mesh)
      return unless record.map_id

      transform = affine(record.map_transform)
      inverse = transform && invert(transform)
      @prototypes[record.map_id] << Prototype.new(mesh, inverse, signature(record)) if inverse
    end

    private

    def signature(r)
      [r.vertex_count, r.indices.bytesize, r.ranges.map { |x| [x.first_index, x.index_count, x.rgba] }]
    end

    # [linear 3x3 rows, translation] of a column-major 4x4, or nil.
    def affine(m)
      return nil unless m.is_a?(Array) && m.size == 16 && m.all? { |v| v.is_a?(Numeric) && v.finite? }

      [Array.new(3) { |r| [m[r], m[4 + r], m[8 + r]] }, [m[12], m[13], m[14]]]
    end

    def invert((l, t))
      c0 = cross(l.map { |row| row[1] }, l.map { |row| row[2] })
      det = dot(l.map { |row| row[0] }, c0)
      return nil if det.abs < 1e-18

      cols = Array.new(3) { |c| l.map { |row| row[c] } }
      rows = [cross(cols[1], cols[2]), cross(cols[2], cols[0]), cross(cols[0], cols[1])].map { |r| r.map { |x| x / det } }
      [rows, apply(rows, t).map(&:-@)]
    end

    # The matrix x -> T(P^-1(x + o)) - o, as glTF wants it, or nil when it
    # is not a similarity.
    def matrix((lt, tt), (li, ti))
      l = Array.new(3) { |r| Array.new(3) { |c| (0..2).sum { |k| lt[r][k] * li[k][c] } } }
      return nil unless similarity?(l)

      shift = add(apply(lt, add(apply(li, @origin), ti)), tt)
      t = sub(shift, @origin)
      [l[0][0], l[1][0], l[2][0], 0.0, l[0][1], l[1][1], l[2][1], 0.0, l[0][2], l[1][2], l[2][2], 0.0,
       t[0], t[1], t[2], 1.0]
    end

    # Columns orthogonal and of one length: rotation, mirror, uniform scale.
    def similarity?(m)
      cols = Array.new(3) { |c| [m[0][c], m[1][c], m[2][c]] }
      len = cols.map { |c| norm(c) }
      return false if len.min < 1e-9 || (len.max - len.min) > 1e-6 * len.max

      [[0, 1], [0, 2], [1, 2]].all? { |i, j| dot(cols[i], cols[j]).abs <= 1e-6 * len[i] * len[j] }
    end

    def identity?(m) = m.each_with_index.all? { |v, i| (v - ((i % 5).zero? ? 1.0 : 0.0)).abs < 1e-9 }

    def apply(m, p) = Array.new(3) { |row| (0..2).sum { |k| m[row][k] * p[k] } }
    def sub(a, b) = [a[0] - b[0], a[1] - b[1], a[2] - b[2]]
    def add(a, b) = [a[0] + b[0], a[1] + b[1], a[2] + b[2]]
    def dot(a, b) = a[0] * b[0] + a[1] * b[1] + a[2] * b[2]
    def cross(a, b) = [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]
    def norm(a) = Math.sqrt(dot(a, a))
  end
end
