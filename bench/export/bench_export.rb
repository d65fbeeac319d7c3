# frozen_string_literal: true

# Runs `tessra info` and `tessra export` on a large model, each in a child
# process, and prints wall time and peak memory next to those of the open
# alone and, when web-ifc is installed (cd bench/reader && npm install), of
# web-ifc meshing the same file.
#
#   ruby -I BUILD/ruby bench/export/bench_export.rb [options]
#
#   --model FILE      the model (default: a synthetic model of --size MB,
#                     generated once into bench/out/)
#   --size MB         size of the synthetic model (default 100)
#   --generator PATH  the synthetic-model generator (default: the first
#                     BUILD/bin/reader_bench_generate found, or
#                     $TESSRA_BENCH_GENERATE)
#   --format glb|obj  export format (default glb)
require "optparse"
require "tmpdir"
require "fileutils"
require "json"
require "open3"
require "rbconfig"

ROOT = File.expand_path("../..", __dir__)

opts = { size: 100, format: "glb" }
OptionParser.new do |o|
  o.on("--model FILE") { |v| opts[:model] = v }
  o.on("--size MB", Integer) { |v| opts[:size] = v }
  o.on("--generator PATH") { |v| opts[:generator] = v }
  o.on("--format FORMAT", %w[glb obj]) { |v| opts[:format] = v }
end.parse!

ext_dir = $LOAD_PATH.find { |d| File.exist?(File.join(d, "tessra.so")) } or
  abort "bench_export: run with the extension on the load path (ruby -I BUILD/ruby ...)"

model = opts[:model]
unless model
  model = File.join(ROOT, "bench", "out", "synthetic-#{opts[:size]}mb.ifc")
  unless File.exist?(model)
    gen = opts[:generator] || ENV["TESSRA_BENCH_GENERATE"] || Dir[File.join(ROOT, "build*", "bin", "reader_bench_generate")].min
    abort "no model: give --model FILE, or build reader_bench_generate or pass --generator" unless gen && File.executable?(gen)
    FileUtils.mkdir_p(File.dirname(model))
    puts "generating #{model} (#{opts[:size]} MB) with #{gen}"
    system(gen, model, opts[:size].to_s, exception: true)
  end
end

def mb(bytes) = format("%.1f MB", bytes / 1_048_576.0)

# Wall seconds, peak resident bytes and output of a child process, measured
# by GNU time.
def measure(*cmd)
  Dir.mktmpdir("tessra-bench") do |dir|
    report = File.join(dir, "time")
    t0 = Process.clock_gettime(Process::CLOCK_MONOTONIC)
    out, st = Open3.capture2e("/usr/bin/time", "-f", "%M", "-o", report, *cmd)
    secs = Process.clock_gettime(Process::CLOCK_MONOTONIC) - t0
    abort "bench_export: #{cmd.join(' ')} failed:\n#{out}" unless st.success?
    [secs, File.read(report).lines.last.to_i * 1024, out]
  end
end

size = File.size(model)
ruby = [RbConfig.ruby, "-I", ext_dir]
exe = File.join(ROOT, "exe", "tessra")
out_dir = Dir.mktmpdir("tessra-bench-export")
begin
  puts format("model      %s (%s)", model, mb(size))
  open_s, open_rss, = measure(*ruby, "-e", 'require "tessra"; Tessra.new.open_design(File.expand_path(ARGV[0]))', model)
  puts format("open       %6.2f s   peak RSS %s (%.2f x the file)", open_s, mb(open_rss), open_rss.to_f / size)
  info_s, info_rss, = measure(*ruby, exe, "info", model, "-q")
  puts format("info       %6.2f s   peak RSS %s (%.2f x the file; %.2f x the open's time)", info_s, mb(info_rss),
              info_rss.to_f / size, info_s / open_s)
  target = File.join(out_dir, "model.#{opts[:format]}")
  export_s, export_rss, said = measure(*ruby, exe, "export", model, "-o", target)
  puts format("export     %6.2f s   peak RSS %s (%.2f x the file), %s written", export_s, mb(export_rss),
              export_rss.to_f / size, mb(File.size(target)))
  puts "           #{said.lines.grep(/^wrote/).first.to_s.strip}"
  # web-ifc meshing the same file, timed by the kernel benchmark's script.
  webifc = File.join(ROOT, "bench", "kernel", "node_modules", "web-ifc")
  if File.directory?(webifc)
    secs, rss, said = measure("node", File.join(ROOT, "bench", "kernel", "webifc_meshes.js"), model)
    w = JSON.parse(said.lines.last)
    puts format("web-ifc    %6.2f s   peak RSS %s: %d products, %d triangles", secs, mb(rss), w["products"], w["triangles"])
    puts format("tessra / web-ifc: time %.2f, memory %.2f", export_s / secs, export_rss.to_f / rss)
  else
    puts "web-ifc    not installed (cd bench/kernel && npm install)"
  end
ensure
  FileUtils.rm_rf(out_dir)
end
