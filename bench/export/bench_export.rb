# frozen_string_literal: true

# Exports a large model the way `tessra export` does and prints the time of
# each phase and the peak memory of the process.
#
#   ruby -I BUILD/ruby bench/export/bench_export.rb [options]
#
#   --model FILE      the model to export (default: a synthetic model of
#                     --size MB, generated once into bench/out/)
#   --size MB         size of the synthetic model (default 100)
#   --generator PATH  the synthetic-model generator (default: the first
#                     BUILD/bin/reader_bench_generate found, or
#                     $TESSRA_BENCH_GENERATE)
#   --format glb|obj  output format (default glb)
#
# The synthetic model comes from the reader's generator: storeys of walls
# with placement chains and extruded bodies, openings filled by doors, and
# property sets.
require "optparse"
require "tmpdir"
require "fileutils"

ROOT = File.expand_path("../..", __dir__)
$LOAD_PATH.unshift(File.join(ROOT, "lib"))
require "tessra/cli/main"
require "tessra/cli/export"
require "tessra/cli/glb_writer"
require "tessra/cli/obj_writer"

opts = { size: 100, format: "glb" }
OptionParser.new do |o|
  o.on("--model FILE") { |v| opts[:model] = v }
  o.on("--size MB", Integer) { |v| opts[:size] = v }
  o.on("--generator PATH") { |v| opts[:generator] = v }
  o.on("--format FORMAT", %w[glb obj]) { |v| opts[:format] = v }
end.parse!

def clock = Process.clock_gettime(Process::CLOCK_MONOTONIC)

# Peak resident memory of this process so far, in bytes (Linux).
def peak_rss
  File.read("/proc/self/status")[/^VmHWM:\s+(\d+) kB/, 1].to_i * 1024
rescue Errno::ENOENT
  0
end

def mb(bytes) = format("%.1f MB", bytes / 1_048_576.0)

model = opts[:model]
unless model
  model = File.join(ROOT, "bench", "out", "synthetic-#{opts[:size]}mb.ifc")
  unless File.exist?(model)
    gen = opts[:generator] || ENV["TESSRA_BENCH_GENERATE"] ||
          Dir[File.join(ROOT, "build*", "bin", "reader_bench_generate")].min
    abort "no model: give --model FILE, or build reader_bench_generate (bench/reader) or pass --generator" unless
      gen && File.executable?(gen)
    Dir.mkdir(File.dirname(model)) unless Dir.exist?(File.dirname(model))
    puts "generating #{model} (#{opts[:size]} MB) with #{gen}"
    system(gen, model, opts[:size].to_s, exception: true)
  end
end

out_dir = Dir.mktmpdir("tessra-bench-export")
out = File.join(out_dir, "model.#{opts[:format]}")
begin
  t0 = clock
  m = TessraCLI::ModelFile.open(model)
  t_open = clock - t0
  rss_open = peak_rss

  t1 = clock
  writer = opts[:format] == "obj" ? TessraCLI::ObjWriter.new(out) : TessraCLI::GlbWriter.new(out)
  walk = TessraCLI::GeometryWalk.new(m)
  walk.each_mesh do |type, gid, name, mesh, shape|
    writer.add_product(type: type, global_id: gid, name: name, mesh: mesh, notes: shape.notes)
  end
  writer.finish
  t_export = clock - t1

  puts format("model      %s (%s, %s)", model, mb(File.size(model)), m.schema)
  puts format("open       %.2f s (%.0f MB/s), peak RSS %s", t_open, File.size(model) / 1_048_576.0 / t_open,
              mb(rss_open))
  puts format("export     %.2f s: %d products (%.0f/s), %d triangles, %s written", t_export, writer.product_count,
              writer.product_count / t_export, writer.triangle_count, mb(File.size(out)))
  puts format("total      %.2f s", t_open + t_export)
  puts format("peak RSS   %s (%.2f x the model file)", mb(peak_rss), peak_rss.to_f / File.size(model))
  walk.summary_lines.first(10).each { |l| puts "  #{l}" }
rescue TessraCLI::Error => e
  abort "bench_export: #{e.message}"
ensure
  FileUtils.rm_rf(out_dir)
end
