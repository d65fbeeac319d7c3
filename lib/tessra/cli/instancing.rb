# frozen_string_literal: true

module TessraCLI
  # Finds products that show the same mapped representation, so that their
  # meshes can be stored once. The kernel delivers every product's mesh in
  # world coordinates, with the instance number of the representation item
  # each run of triangles comes from; for a mapped item that is the item
  # inside the representation map, which every product mapping it shares.
  # Products whose triangles come from the same items are candidates, and a
  # candidate shares its prototype's mesh only when its triangles are the
  # prototype's carried by one rotation (or mirror), uniform scale and
  # translation: the indices and colours are the same and every vertex
  # lands within a tenth of a millimetre. Anything else (an opening cut
  # into one copy, a non-uniform scale) keeps its own mesh.
  class Instancing
    TOLERANCE = 1e-4

    def initialize(records)
      groups = Hash.new { |h, k| h[k] = [] }
      records.each do |r|
        items = r.ranges.map(&:item_id)
        groups[items] << r unless items.empty? || items.any? { |i| i.nil? || i.to_i <= 0 }
      end
      @matrices = {}
      groups.each_value { |list| match(list) if list.size > 1 }
    end

    # The record whose mesh +record+ shows, and the column-major 4x4 matrix
    # that places it (nil when it is the record itself, or the same place).
    def placement(record) = @matrices.fetch(record.id, [record, nil])

    private

    def match(list)
      prototypes = []
      list.each do |r|
        found = prototypes.lazy.filter_map { |p| (m = fit(p, r)) && [p, m] }.first
        if found
          @matrices[r.id] = [found[0], identity?(found[1]) ? nil : found[1]]
        else
          prototypes << r
        end
      end
    end

    # The matrix carrying prototype +p+'s vertices onto +r+'s, or nil.
    def fit(p, r)
      return nil unless p.indices == r.indices && p.vertex_count == r.vertex_count
      return nil unless p.ranges.map { |x| [x.first_index, x.index_count, x.rgba] } ==
                        r.ranges.map { |x| [x.first_index, x.index_count, x.rgba] }

      a = points(p)
      b = points(r)
      basis = spanning(a)
      return nil unless basis

      d = basis.map { |i| sub(a[i], a[basis[0]]) }.drop(1)
      e = basis.map { |i| sub(b[i], b[basis[0]]) }.drop(1)
      inv = inverse(d)
      return nil unless inv

      # m maps the prototype's difference vectors onto the candidate's.
      m = Array.new(3) { |row| Array.new(3) { |col| (0..2).sum { |k| e[k][row] * inv[k][col] } } }
      return nil unless similarity?(m)

      t = sub(b[basis[0]], apply(m, a[basis[0]]))
      return nil unless a.each_with_index.all? { |q, i| dist(add(apply(m, q), t), b[i]) <= TOLERANCE }

      [m[0][0], m[1][0], m[2][0], 0.0, m[0][1], m[1][1], m[2][1], 0.0, m[0][2], m[1][2], m[2][2], 0.0,
       t[0], t[1], t[2], 1.0]
    end

    def points(r) = r.positions.unpack("e*").each_slice(3).to_a

    # Four vertices that span space: the first, the farthest from it, the
    # farthest from their line, the farthest from their plane.
    def spanning(pts)
      o = pts[0]
      i1 = (0...pts.size).max_by { |i| norm(sub(pts[i], o)) }
      u = sub(pts[i1], o)
      i2 = (0...pts.size).max_by { |i| norm(cross(u, sub(pts[i], o))) }
      n = cross(u, sub(pts[i2], o))
      i3 = (0...pts.size).max_by { |i| dot(n, sub(pts[i], o)).abs }
      scale = norm(u)
      return nil if scale < 1e-6 || norm(n) < 1e-6 * scale**2 || dot(n, sub(pts[i3], o)).abs < 1e-6 * scale**3

      [0, i1, i2, i3]
    end

    # Rows of d are vectors; answers the inverse of the matrix whose columns
    # they are, as rows (inv[k] applied to a vector gives its k-th
    # coordinate in that basis).
    def inverse(d)
      c0 = cross(d[1], d[2])
      det = dot(d[0], c0)
      return nil if det.abs < 1e-18

      [c0, cross(d[2], d[0]), cross(d[0], d[1])].map { |row| row.map { |x| x / det } }
    end

    # Columns orthogonal and of one length: rotation, mirror, uniform scale,
    # which glTF viewers decompose into translation, rotation and scale.
    def similarity?(m)
      cols = Array.new(3) { |c| [m[0][c], m[1][c], m[2][c]] }
      len = cols.map { |c| norm(c) }
      return false if len.min < 1e-9 || (len.max - len.min) > 1e-6 * len.max

      [[0, 1], [0, 2], [1, 2]].all? { |i, j| dot(cols[i], cols[j]).abs <= 1e-6 * len[i] * len[j] }
    end

    def identity?(m) = m.each_with_index.all? { |v, i| (v - (i % 5).zero?.then { |d| d ? 1.0 : 0.0 }).abs < 1e-12 }

    def apply(m, p) = Array.new(3) { |row| (0..2).sum { |k| m[row][k] * p[k] } }
    def sub(a, b) = [a[0] - b[0], a[1] - b[1], a[2] - b[2]]
    def add(a, b) = [a[0] + b[0], a[1] + b[1], a[2] + b[2]]
    def dot(a, b) = a[0] * b[0] + a[1] * b[1] + a[2] * b[2]
    def cross(a, b) = [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]
    def norm(a) = Math.sqrt(dot(a, a))
    def dist(a, b) = norm(sub(a, b))
  end
end
