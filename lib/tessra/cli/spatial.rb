# frozen_string_literal: true

require "set"
require_relative "errors"
require_relative "model_file"

module TessraCLI
  # The spatial structure of a model, read once through the public API:
  # which object each product belongs to (IfcRelAggregates: a building to
  # its site, a slab to its roof; IfcRelContainedInSpatialStructure: a wall
  # to its storey; for a door that nothing contains, IfcRelFillsElement and
  # IfcRelVoidsElement: the wall its opening cuts), keyed by instance
  # number.
  class Spatial
    Node = Struct.new(:id, :type, :name, :global_id, :entity, :elevation)
    MAX_DEPTH = 64

    attr_reader :project

    def initialize(design)
      @design = design
      @parent = {}   # id -> id of the object it belongs to
      @children = Hash.new { |h, k| h[k] = [] }
      @entities = {} # id -> Entity of spatial objects and of anything with parts
      @nodes = {}    # id -> Node, made from @entities when asked for
      Extension.guard("reading the spatial structure") { read }
    end

    # The node of instance +id+ (spatial objects and the objects others
    # belong to), made when first asked for; nil for others.
    def node(id)
      @nodes.fetch(id) { @entities.key?(id) ? @nodes[id] = describe(@entities[id]) : nil }
    end

    def parent(id) = @parent[id]
    def children(id) = @children.key?(id) ? @children[id] : []

    # The storey an instance lies in (its own, or that of what it belongs
    # to), or nil.
    def storey_of(id)
      by_id = @storeys_by_id ||= storeys.to_h { |s| [s.id, s] }
      seen = 0
      while id && seen < MAX_DEPTH
        return by_id[id] if by_id.key?(id)

        id = @parent[id]
        seen += 1
      end
      nil
    end

    # The storeys, lowest first.
    def storeys
      @spatial_ids.map { |id| node(id) }.select { |n| n.type == "IfcBuildingStorey" }.sort_by { |n| [n.elevation || 0.0, n.id] }
    end

    # The storey named +name+ (or with that GlobalId); an Error lists the
    # storeys there are.
    def find_storey(name)
      all = storeys
      found = all.find { |s| s.name == name || s.global_id == name } || all.find { |s| s.name.casecmp?(name) }
      return found if found

      names = all.map(&:name).reject(&:empty?)
      raise Error, "no storey named '#{name}' (storeys: #{names.empty? ? 'none' : names.join(', ')})"
    end

    # Instance numbers of everything that lies in the storey.
    def ids_in(storey)
      ids = Set.new
      stack = [storey.id]
      while (id = stack.pop)
        children(id).each { |c| stack << c if ids.add?(c) }
      end
      ids
    end

    private

    def read
      relate_all("IfcRelAggregates", :relating_object, :related_objects)
      relate_all("IfcRelContainedInSpatialStructure", :relating_structure, :related_elements)
      relate_fillings
      @project = each_of("IfcProject").first&.then { |p| remember(p) }
      @spatial_ids = each_of("IfcSpatialStructureElement").map { |e| remember(e).id }
    end

    def each_of(type)
      list = []
      @design.find_objects(type).each { |e| list << e if e }
      list
    end

    def relate_all(type, whole_reader, part_reader)
      each_of(type).each do |rel|
        next unless rel.respond_to?(whole_reader) && rel.respond_to?(part_reader)

        whole = rel.public_send(whole_reader)
        next unless whole

        Extension.list(rel.public_send(part_reader)).each { |part| link(part, whole) if part }
      end
    end

    # A door or window that no spatial object contains belongs to the
    # opening it fills, and the opening to the element it cuts
    # (IfcRelFillsElement, IfcRelVoidsElement); only those openings are
    # looked up.
    def relate_fillings
      each_of("IfcRelFillsElement").each do |rel|
        filler = rel.related_building_element
        next if filler.nil? || @parent.key?(filler.p21_id)

        opening = rel.relating_opening_element
        next unless opening

        link(filler, opening)
        next if @parent.key?(opening.p21_id)

        voids = Extension.list(opening.get_inverse("IfcRelVoidsElement", "RelatedOpeningElement")).compact.first
        link(opening, voids.relating_building_element) if voids&.relating_building_element
      end
    end

    def link(part, whole)
      id = part.p21_id
      whole_id = whole.p21_id
      @entities[whole_id] ||= whole
      @children[@parent[id]].delete(id) if @parent.key?(id)
      @parent[id] = whole_id
      @children[whole_id] << id
    end

    def remember(entity)
      @entities[entity.p21_id] ||= entity
      node(entity.p21_id)
    end

    def describe(entity)
      elevation = entity.respond_to?(:elevation) ? entity.elevation : nil
      Node.new(entity.p21_id, entity.type, entity.respond_to?(:name) ? entity.name.to_s : "",
               entity.respond_to?(:global_id) ? entity.global_id.to_s : "", entity,
               elevation.is_a?(Numeric) ? elevation.to_f : nil)
    end
  end
end
