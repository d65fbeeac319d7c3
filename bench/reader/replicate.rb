#!/usr/bin/env ruby
# frozen_string_literal: true

# Makes a large model from a real one for the reader benchmark: the file's
# data section repeated COPIES times, each copy's instance numbers shifted
# past the previous copy's, so the big file has the real file's mix of
# records (a real IFC4 export against a real IFC2X3 export of the same
# building, say) at a size where throughput can be measured.
#
#   ruby bench/reader/replicate.rb MODEL.ifc COPIES OUT.ifc
#
# A '#' followed by digits inside a string is shifted too; for a benchmark
# that does not matter.
src, copies, out = ARGV
abort "usage: replicate.rb MODEL.ifc COPIES OUT.ifc" unless out && copies.to_i.positive?

text = File.binread(src)
data_start = text.index(/^DATA;/) or abort "#{src}: no DATA section"
data_end = text.rindex(/^ENDSEC;/) or abort "#{src}: no ENDSEC after DATA"
head = text[0...data_start] + "DATA;\n"
body = text[(data_start + 5)...data_end]
shift = body.scan(/#(\d+)/).map { |(n)| n.to_i }.max + 1
File.open(out, "wb") do |f|
  f.write(head)
  copies.to_i.times do |k|
    offset = k * shift
    f.write(offset.zero? ? body : body.gsub(/#(\d+)/) { "##{Regexp.last_match(1).to_i + offset}" })
  end
  f.write("ENDSEC;\nEND-ISO-10303-21;\n")
end
puts "wrote #{out}: #{File.size(out)} bytes, #{copies} copies of #{src}"
