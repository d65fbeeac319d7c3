# frozen_string_literal: true

# Writes the meshes of Design#each_mesh as a .glb with the writer of
# `tessra export` (Y-up root node, one node per product named by GlobalId
# and Name), so that tools which read `tessra export` output can be pointed
# at the geometry kernel. Failures go to standard error.
#
#   ruby -I BUILD/ruby bench/kernel/kernel_glb.rb [export] MODEL.ifc -o OUT.glb
require "tessra"
require_relative "../../lib/tessra/cli/glb_writer"

args = ARGV.dup
args.shift if args.first == "export"
out = args.delete_at(args.index("-o") + 1) if args.include?("-o")
args.delete("-o")
model = args.first
abort "usage: kernel_glb.rb [export] MODEL.ifc -o OUT.glb" unless model && out

# The shape of mesh the writer takes: flat Arrays of Floats and indices.
ArrayMesh = Struct.new(:positions, :normals, :indices) do
  def vertex_count = positions.size / 3
  def triangle_count = indices.size / 3
  def empty? = indices.empty?

  def bounds
    coords = positions.each_slice(3).to_a.transpose
    [coords.map(&:min), coords.map(&:max)]
  end
end

design = Tessra.new.open_design(model) or abort "#{model}: schema not served"
writer = TessraCLI::GlbWriter.new(out, model_name: File.basename(model), generator: "tessra kernel")
run = design.each_mesh do |mesh|
  product = mesh.product
  arrays = ArrayMesh.new(mesh.positions.unpack("e*"), mesh.normals.unpack("e*"), mesh.indices.unpack("V*"))
  writer.add_product(type: mesh.type, global_id: product.global_id, name: product.name, mesh: arrays,
                     notes: mesh.warnings)
end
writer.finish
run.failures.each { |f| warn "##{f.id} #{f.type}: #{f.reason}" }
puts "#{out}: #{run.meshed} of #{run.total} products, #{writer.triangle_count} triangles"
