# frozen_string_literal: true

module TessraCLI
  # Horizontal sections of triangle meshes (flat Arrays of x y z positions
  # and triangle indices, z up): the cut outline at a height, and the
  # outline of what lies below it seen from above.
  module Section
    SNAP = 1e-6 # metres: cut points closer than this are one point

    module_function

    # The closed loops (Arrays of [x, y]) where the plane z = +height+ cuts
    # the mesh. A vertex lying exactly on the plane counts as just above
    # it, so that a face touching the plane cuts once, not twice.
    def cut(positions, indices, height)
      segments = []
      indices.each_slice(3) do |tri|
        next unless tri.size == 3

        pts = tri.map { |i| [positions[3 * i], positions[3 * i + 1], positions[3 * i + 2] - height] }
        next if pts.any? { |p| p.any?(&:nil?) }

        above = pts.map { |p| p[2] >= 0 }
        next if above.all? || above.none?

        crossing = []
        3.times do |k|
          a = pts[k]
          b = pts[(k + 1) % 3]
          next if above[k] == above[(k + 1) % 3]

          t = a[2] / (a[2] - b[2])
          crossing << [a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1])]
        end
        segments << crossing if crossing.size == 2
      end
      chain(segments)
    end

    # Joins segments into loops by their end points; open chains (a mesh
    # that is not closed) are kept as they are.
    def chain(segments)
      key = ->(p) { [(p[0] / SNAP).round, (p[1] / SNAP).round] }
      ends = Hash.new { |h, k| h[k] = [] }
      segments.each_with_index do |(a, b), i|
        ends[key.(a)] << i
        ends[key.(b)] << i
      end
      used = Array.new(segments.size, false)
      loops = []
      segments.each_index do |start|
        next if used[start]

        used[start] = true
        line = segments[start].dup
        loop do
          tail = key.(line.last)
          nxt = ends[tail].find { |j| !used[j] }
          break unless nxt

          used[nxt] = true
          a, b = segments[nxt]
          line << (key.(a) == tail ? b : a)
        end
        if line.size > 2 && key.(line.first) == key.(line.last)
          line.pop
          line = straighten(line)
        end
        loops << line if line.size >= 2
      end
      loops
    end

    # A closed loop without the points that lie on a straight run between
    # their neighbours (a cut through a triangulated side face gives one
    # such point per triangle).
    def straighten(loop_points)
      out = []
      loop_points.each do |p|
        out << p
        out.delete_at(-2) while out.size >= 3 && straight?(out[-3], out[-2], out[-1])
      end
      out.shift while out.size > 3 && straight?(out[-1], out[0], out[1])
      out.pop while out.size > 3 && straight?(out[-2], out[-1], out[0])
      out
    end

    def straight?(a, b, c)
      ux = b[0] - a[0]
      uy = b[1] - a[1]
      vx = c[0] - b[0]
      vy = c[1] - b[1]
      (ux * vy - uy * vx).abs <= SNAP * Math.sqrt(ux * ux + uy * uy + vx * vx + vy * vy) && ux * vx + uy * vy >= 0
    end

    # The edges of the faces that look up (their normal within 60 degrees
    # of vertical) and lie below +height+, that border no other such face:
    # the outlines a person sees looking down on what the cut leaves below.
    def outline_below(positions, indices, height)
      count = Hash.new(0)
      edges = {}
      indices.each_slice(3) do |tri|
        next unless tri.size == 3

        pts = tri.map { |i| positions[3 * i, 3] }
        next if pts.any? { |p| p.size < 3 || p[2] > height }

        ux, uy, uz = (0..2).map { |c| pts[1][c] - pts[0][c] }
        vx, vy, vz = (0..2).map { |c| pts[2][c] - pts[0][c] }
        nz = ux * vy - uy * vx
        len = Math.sqrt((uy * vz - uz * vy)**2 + (uz * vx - ux * vz)**2 + nz**2)
        next unless len.positive? && nz >= 0.5 * len

        3.times do |k|
          a = pts[k]
          b = pts[(k + 1) % 3]
          ka = [(a[0] / SNAP).round, (a[1] / SNAP).round]
          kb = [(b[0] / SNAP).round, (b[1] / SNAP).round]
          e = ka <=> kb
          next if e.zero?

          k2 = e.negative? ? [ka, kb] : [kb, ka]
          count[k2] += 1
          edges[k2] ||= [[a[0], a[1]], [b[0], b[1]]]
        end
      end
      edges.select { |k, _| count[k] == 1 }.values
    end
  end
end
