# frozen_string_literal: true

module TessraCLI
  # Finds the instance records of a STEP file by their "#n=" openings in
  # the data section, skipping strings and comments, so that `tessra info`
  # can tell which records the reader left out of the model (an instance it
  # could not parse is skipped, not fatal). Only the record openings are
  # looked at, not their contents.
  module RecordScan
    Record = Struct.new(:id, :offset, :keyword)

    TOKEN = %r{'(?:[^']|'')*'|/\*.*?\*/|#(\d+)\s*=\s*([A-Za-z0-9_]*)}m

    module_function

    # The records of the data section, in file order, with the keyword
    # that opens each (empty for a complex instance).
    def records(path)
      data = File.binread(path)
      start = data.index(/^\s*DATA\s*;/n) || data.index(/DATA\s*;/n)
      return [] unless start

      records = []
      data.scan(TOKEN) do |id, keyword|
        next unless id

        m = Regexp.last_match
        records << Record.new(id.to_i, m.begin(0), keyword) if m.begin(0) >= start
      end
      records
    end

    # The text of the record at +offset+, cut to +max+ characters on one
    # line, to show what was skipped.
    def excerpt(path, offset, max = 70)
      text = File.open(path, "rb") do |f|
        f.seek(offset)
        f.read(max * 4) || ""
      end
      line = text.force_encoding(Encoding::UTF_8).scrub("?").split(";").first.to_s.gsub(/\s+/, " ")
      line.size > max ? "#{line[0, max - 1]}…" : line
    end
  end
end
