# frozen_string_literal: true

require "set"
require_relative "transform"

module TessraCLI
  # Splits planar polygons with holes into triangles by ear clipping. Holes
  # are first joined to the outer boundary by a bridge (a pair of coincident
  # edges) from each hole's rightmost vertex to a vertex of the boundary it
  # can see; the resulting single ring is then clipped ear by ear. Input from
  # models is often untidy, so repeated points, closing points, collinear
  # runs, zero-area loops and self-touching rings are tolerated: the result
  # is always a list of triangles (possibly empty), never an error.
  module Triangulator
    module_function

    # One face of a polygon mesh: loops of 3-D points, the outer boundary
    # first. Returns [points, triangles, normal] where points is the cleaned
    # list of the face's vertices (outer loop, then holes), triangles a flat
    # list of indices into it (three per triangle, wound like the outer loop)
    # and normal the unit normal of the outer loop; nil for a face without
    # area.
    def face(loops)
      cleaned = loops.map { |l| clean_loop3(l) }
      outer = cleaned.first
      return nil if outer.nil? || outer.size < 3

      normal = Vec.normalize(newell(outer))
      return nil unless normal

      # A hole listed more than once is one hole.
      holes = cleaned.drop(1).select { |l| l.size >= 3 }.uniq
      points = outer + holes.flatten(1)
      return [points, [0, 1, 2], normal] if holes.empty? && outer.size == 3
      return [points, [0, 1, 2, 0, 2, 3], normal] if holes.empty? && outer.size == 4 && convex_quad?(outer, normal)

      u = Vec.any_perpendicular(normal)
      v = Vec.cross(normal, u)
      rings = [outer, *holes].map { |l| l.map { |p| [Vec.dot(p, u), Vec.dot(p, v)] } }
      tris = polygon(rings)
      tris.empty? ? nil : [points, tris, normal]
    end

    # Newell's normal of a loop of 3-D points (not normalised): robust for
    # concave and slightly non-planar loops, zero for a loop without area.
    def newell(loop_pts)
      nx = ny = nz = 0.0
      loop_pts.each_with_index do |p, i|
        q = loop_pts[(i + 1) % loop_pts.size]
        nx += (p[1] - q[1]) * (p[2] + q[2])
        ny += (p[2] - q[2]) * (p[0] + q[0])
        nz += (p[0] - q[0]) * (p[1] + q[1])
      end
      [nx, ny, nz]
    end

    # A 2-D polygon: rings of [x, y] points, the outer boundary first, then
    # holes (either winding). Returns a flat list of indices into the rings
    # concatenated in order; every triangle runs counter-clockwise when the
    # outer ring does, and clockwise when it does not.
    def polygon(rings)
      pts = rings.flatten(1)
      return [] if pts.size < 3

      offsets = rings.each_with_object([0]) { |r, acc| acc << acc.last + r.size }
      index_rings = rings.each_index.map { |k| (offsets[k]...offsets[k + 1]).to_a }
      xs = pts.map { |p| p[0].to_f }
      ys = pts.map { |p| p[1].to_f }
      extent = [xs.max - xs.min, ys.max - ys.min].max
      return [] unless extent.finite? && extent.positive?

      ctx = Context.new(xs, ys, extent * 1e-12, extent * extent * 1e-14)
      outer = ctx.dedupe(index_rings[0])
      return [] if outer.size < 3

      area = ctx.ring_area(outer)
      return [] if area.abs <= ctx.area_eps

      flipped = area.negative?
      outer.reverse! if flipped
      holes = index_rings.drop(1).map { |r| ctx.dedupe(r) }.select do |r|
        r.size >= 3 && ctx.ring_area(r).abs > ctx.area_eps
      end
      holes.each { |r| r.reverse! if ctx.ring_area(r).positive? }
      ring = holes.sort_by { |h| -h.map { |i| xs[i] }.max }.reduce(outer) { |acc, h| ctx.bridge(acc, h) }
      tris = ctx.clip_ears(ring)
      flipped ? tris.each_slice(3).flat_map { |a, b, c| [a, c, b] } : tris
    end

    # Removes repeated consecutive points and the closing copy of the first
    # point of a 3-D loop.
    def clean_loop3(loop_pts)
      out = []
      loop_pts.each do |p|
        q = [p[0].to_f, p[1].to_f, (p[2] || 0).to_f]
        out << q unless out.last == q
      end
      out.pop while out.size > 1 && out.last == out.first
      out
    end

    def convex_quad?(q, normal)
      4.times.all? do |i|
        a = q[i]
        b = q[(i + 1) % 4]
        c = q[(i + 2) % 4]
        Vec.dot(Vec.cross(Vec.sub(b, a), Vec.sub(c, b)), normal).positive?
      end
    end

    # The working state of one 2-D triangulation: coordinates by point index
    # and the tolerances derived from the polygon's size.
    class Context
      attr_reader :area_eps

      def initialize(xs, ys, eps, area_eps)
        @xs = xs
        @ys = ys
        @eps = eps
        @area_eps = area_eps
      end

      def same?(i, j) = (@xs[i] - @xs[j]).abs <= @eps && (@ys[i] - @ys[j]).abs <= @eps

      def dedupe(ring)
        out = []
        ring.each { |i| out << i unless out.last && same?(out.last, i) }
        out.pop while out.size > 1 && same?(out.last, out.first)
        out
      end

      # Twice the signed area (positive counter-clockwise).
      def ring_area(ring)
        s = 0.0
        ring.each_with_index do |i, k|
          j = ring[(k + 1) % ring.size]
          s += @xs[i] * @ys[j] - @xs[j] * @ys[i]
        end
        s
      end

      def cross(a, b, c) = (@xs[b] - @xs[a]) * (@ys[c] - @ys[a]) - (@ys[b] - @ys[a]) * (@xs[c] - @xs[a])

      # Whether point p lies inside or on the counter-clockwise triangle abc.
      def in_triangle?(a, b, c, p)
        cross(a, b, p) >= -@area_eps && cross(b, c, p) >= -@area_eps && cross(c, a, p) >= -@area_eps
      end

      # Joins the clockwise hole ring to the counter-clockwise ring: from the
      # hole's rightmost vertex M a ray runs in +x; the nearest boundary
      # edge it meets gives a candidate vertex P, replaced by the reflex
      # vertex inside triangle (M, hit, P) that makes the smallest angle with
      # the ray if there is one. A hole the ray never meets lies outside and
      # is dropped.
      def bridge(ring, hole)
        k = hole.each_index.max_by { |n| [@xs[hole[n]], -@ys[hole[n]]] }
        m = hole[k]
        mx = @xs[m]
        my = @ys[m]
        best_x = Float::INFINITY
        cand = nil
        ring.each_with_index do |a, pos|
          b = ring[(pos + 1) % ring.size]
          ay = @ys[a]
          by = @ys[b]
          next if (ay > my && by > my) || (ay < my && by < my)

          if (ay - by).abs <= @eps
            [[a, pos], [b, (pos + 1) % ring.size]].each do |v, vpos|
              x = @xs[v]
              next unless x >= mx - @eps && x < best_x

              best_x = x
              cand = vpos
            end
            next
          end
          x = @xs[a] + (my - ay) * (@xs[b] - @xs[a]) / (by - ay)
          next unless x >= mx - @eps && x < best_x

          best_x = x
          cand = @xs[a] >= @xs[b] ? pos : (pos + 1) % ring.size
        end
        return ring if cand.nil?

        cand = better_bridge_vertex(ring, cand, m, best_x) || cand
        cand = visible_copy(ring, cand, m)
        ring[0..cand] + hole[k..] + hole[0...k] + [m, ring[cand]] + ring[(cand + 1)..]
      end

      def better_bridge_vertex(ring, cand, m, hit_x)
        p = ring[cand]
        mx = @xs[m]
        my = @ys[m]
        # Triangle (M, hit, P), ordered counter-clockwise for the test.
        hit = [hit_x, my]
        tri = [[mx, my], hit, [@xs[p], @ys[p]]]
        tri[1], tri[2] = tri[2], tri[1] if tri_area(*tri).negative?
        best = nil
        best_key = nil
        ring.each_with_index do |r, pos|
          next if pos == cand || same?(r, p)
          next unless @xs[r] >= mx && reflex_at?(ring, pos) && point_in?(tri, @xs[r], @ys[r])

          dx = @xs[r] - mx
          dy = (@ys[r] - my).abs
          key = [dx.zero? ? Float::INFINITY : dy / dx, dx * dx + dy * dy]
          if best_key.nil? || (key <=> best_key).negative?
            best = pos
            best_key = key
          end
        end
        best
      end

      # Among the ring positions holding the bridge vertex's coordinates
      # (earlier bridges duplicate vertices), the one whose corner opens
      # towards M, so that the new bridge does not cross the old one.
      def visible_copy(ring, cand, m)
        copies = ring.each_index.select { |pos| same?(ring[pos], ring[cand]) }
        return cand if copies.size < 2

        copies.find { |pos| locally_inside?(ring, pos, m) } || cand
      end

      # Whether the direction from ring position pos towards point m starts
      # inside the polygon: between the corner's two edges, on their left.
      def locally_inside?(ring, pos, m)
        a = ring[(pos - 1) % ring.size]
        b = ring[pos]
        c = ring[(pos + 1) % ring.size]
        left_ab = cross(a, b, m) >= 0
        left_bc = cross(b, c, m) >= 0
        cross(a, b, c).positive? ? left_ab && left_bc : left_ab || left_bc
      end

      def reflex_at?(ring, pos)
        cross(ring[(pos - 1) % ring.size], ring[pos], ring[(pos + 1) % ring.size]) <= @area_eps
      end

      def tri_area(a, b, c) = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])

      def point_in?(tri, x, y)
        a, b, c = tri
        p = [x, y]
        tri_area(a, b, p) >= -@area_eps && tri_area(b, c, p) >= -@area_eps && tri_area(c, a, p) >= -@area_eps
      end

      # Ear clipping of one counter-clockwise ring (which may visit a point
      # more than once along bridges). A vertex is an ear when its corner is
      # convex and no reflex vertex of the ring lies in its triangle; corners
      # without area are dropped; when a whole lap finds no ear (a
      # self-intersecting ring), the most convex corner is clipped anyway so
      # that the loop always ends.
      def clip_ears(ring)
        n = ring.size
        prv = Array.new(n) { |i| (i - 1) % n }
        nxt = Array.new(n) { |i| (i + 1) % n }
        corner = ->(node) { cross(ring[prv[node]], ring[node], ring[nxt[node]]) }
        reflex = Set.new((0...n).select { |node| corner.(node) <= @area_eps })
        tris = []
        remaining = n
        node = 0
        stall = 0
        remove = lambda do |b|
          a = prv[b]
          c = nxt[b]
          nxt[a] = c
          prv[c] = a
          remaining -= 1
          reflex.delete(b)
          [a, c].each { |x| corner.(x) <= @area_eps ? reflex.add(x) : reflex.delete(x) }
          stall = 0
          c
        end

        while remaining > 3
          a = prv[node]
          c = nxt[node]
          area = corner.(node)
          if area.abs <= @area_eps
            node = remove.(node)
          elsif area.positive? && ear_free?(ring, reflex, a, node, c)
            tris.push(ring[a], ring[node], ring[c])
            node = remove.(node)
          elsif (stall += 1) > remaining
            node = most_convex(ring, node, remaining, prv, nxt)
            tris.push(ring[prv[node]], ring[node], ring[nxt[node]]) if corner.(node) > @area_eps
            node = remove.(node)
          else
            node = c
          end
        end
        tris.push(ring[prv[node]], ring[node], ring[nxt[node]]) if remaining == 3 && corner.(node) > @area_eps
        tris
      end

      def ear_free?(ring, reflex, a, b, c)
        ia = ring[a]
        ib = ring[b]
        ic = ring[c]
        reflex.none? do |r|
          next false if r == a || r == b || r == c

          ir = ring[r]
          next false if same?(ir, ia) || same?(ir, ib) || same?(ir, ic)

          in_triangle?(ia, ib, ic, ir)
        end
      end

      def most_convex(ring, start, remaining, prv, nxt)
        best = start
        best_area = -Float::INFINITY
        node = start
        remaining.times do
          area = cross(ring[prv[node]], ring[node], ring[nxt[node]])
          if area > best_area
            best = node
            best_area = area
          end
          node = nxt[node]
        end
        best
      end
    end
  end
end
