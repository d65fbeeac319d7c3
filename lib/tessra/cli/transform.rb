# frozen_string_literal: true

module TessraCLI
  # An affine transformation of 3-D points in double precision: a 3x3 linear
  # part (row-major) and a translation. The command composes placement
  # chains with it to find where a site or a storey lies (the origin the
  # meshes are made relative to, a storey's level).
  class Transform
    attr_reader :m, :t

    def initialize(m, t)
      @m = m.map(&:to_f).freeze
      @t = t.map(&:to_f).freeze
    end

    IDENTITY = new([1, 0, 0, 0, 1, 0, 0, 0, 1], [0, 0, 0])

    def self.translation(x, y, z) = new(IDENTITY.m, [x, y, z])

    def self.scale(s) = new([s, 0, 0, 0, s, 0, 0, 0, s], [0, 0, 0])

    # From the columns of the linear part (the images of the unit axes) and
    # the image of the origin.
    def self.from_columns(x, y, z, origin)
      new([x[0], y[0], z[0], x[1], y[1], z[1], x[2], y[2], z[2]], origin)
    end

    # self * other: first other, then self.
    def *(other)
      a = @m
      b = other.m
      m = Array.new(9) do |k|
        r = k / 3
        c = k % 3
        a[r * 3] * b[c] + a[r * 3 + 1] * b[3 + c] + a[r * 3 + 2] * b[6 + c]
      end
      Transform.new(m, apply(other.t))
    end

    def apply(p)
      x = p[0].to_f
      y = p[1].to_f
      z = (p[2] || 0).to_f
      m = @m
      [m[0] * x + m[1] * y + m[2] * z + @t[0],
       m[3] * x + m[4] * y + m[5] * z + @t[1],
       m[6] * x + m[7] * y + m[8] * z + @t[2]]
    end

    def identity? = @m == IDENTITY.m && @t == IDENTITY.t

    # --- building blocks from IFC placement data --------------------------

    # One axis placement given as the extension hands it over: axis (local
    # Z), ref_direction (local X) and location, each an Array or nil. Two
    # coordinates mean a 2-D placement (rotation in the xy plane only).
    # Directions are normalised and X is made perpendicular to Z, as the IFC
    # schema defines the axes of a placement; an unusable direction falls
    # back to the default axis.
    def self.placement(axis, ref_direction, location)
      loc = (location || []).map(&:to_f)
      return IDENTITY if loc.empty? && axis.nil? && ref_direction.nil?

      if loc.size == 2 || (loc.empty? && ref_direction&.size == 2)
        x = Vec.normalize([*(ref_direction || [1.0, 0.0])[0, 2], 0.0]) || [1.0, 0.0, 0.0]
        return from_columns(x, [-x[1], x[0], 0.0], [0.0, 0.0, 1.0], [loc[0] || 0.0, loc[1] || 0.0, 0.0])
      end

      z = Vec.normalize(pad3(axis, [0.0, 0.0, 1.0])) || [0.0, 0.0, 1.0]
      x = Vec.perpendicular_part(pad3(ref_direction, [1.0, 0.0, 0.0]), z) || Vec.any_perpendicular(z)
      y = Vec.cross(z, x)
      from_columns(x, y, z, pad3(loc, [0.0, 0.0, 0.0]))
    end

    # A whole placement chain as `get_trans_ary` returns it: the product's
    # own placement first, the root placement last.
    def self.from_trans_ary(trans_ary)
      (trans_ary || []).reverse.reduce(IDENTITY) do |acc, triplet|
        axis, ref, loc = triplet
        acc * placement(axis, ref, loc)
      end
    end

    def self.pad3(values, default)
      return default if values.nil? || values.empty?

      Array.new(3) { |i| (values[i] || 0.0).to_f }
    end
    private_class_method :pad3
  end

  # Small vector helpers on 3-element Arrays.
  module Vec
    module_function

    def sub(a, b) = [a[0] - b[0], a[1] - b[1], a[2] - b[2]]
    def add(a, b) = [a[0] + b[0], a[1] + b[1], a[2] + b[2]]
    def scale(a, s) = [a[0] * s, a[1] * s, a[2] * s]
    def dot(a, b) = a[0] * b[0] + a[1] * b[1] + a[2] * b[2]
    def cross(a, b) = [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]
    def length(a) = Math.sqrt(dot(a, a))

    # nil for a vector too short (or not finite) to give a direction.
    def normalize(a)
      len = length(a)
      return nil unless len.finite? && len > 1e-12

      scale(a, 1.0 / len)
    end

    # The part of +v+ perpendicular to the unit vector +n+, normalised.
    def perpendicular_part(v, n) = normalize(sub(v, scale(n, dot(v, n))))

    def any_perpendicular(n)
      helper = n[0].abs < 0.9 ? [1.0, 0.0, 0.0] : [0.0, 1.0, 0.0]
      normalize(cross(cross(n, helper), n)) || [1.0, 0.0, 0.0]
    end
  end
end
