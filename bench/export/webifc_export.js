// Times web-ifc meshing every product of an IFC file (StreamAllMeshes), for
// comparison with `tessra export` on the same file. Prints one JSON object.
// Usage: node webifc_export.js FILE   (web-ifc from bench/reader/node_modules)
const fs = require("fs");
const path = require("path");

async function main() {
  const file = process.argv[2];
  const WebIFC = require(path.join(__dirname, "..", "reader", "node_modules", "web-ifc", "web-ifc-api-node.js"));
  const api = new WebIFC.IfcAPI();
  await api.Init();
  const t0 = process.hrtime.bigint();
  const data = fs.readFileSync(file);
  const model = api.OpenModel(new Uint8Array(data.buffer, data.byteOffset, data.byteLength));
  const t1 = process.hrtime.bigint();
  let products = 0;
  let triangles = 0;
  api.StreamAllMeshes(model, (mesh) => {
    products++;
    const geometries = mesh.geometries;
    for (let i = 0; i < geometries.size(); i++) {
      const g = api.GetGeometry(model, geometries.get(i).geometryExpressID);
      triangles += g.GetIndexDataSize() / 3;
      g.delete();
    }
  });
  const t2 = process.hrtime.bigint();
  api.CloseModel(model);
  console.log(JSON.stringify({
    open_seconds: Number(t1 - t0) / 1e9,
    mesh_seconds: Number(t2 - t1) / 1e9,
    products,
    triangles,
    peak_rss_bytes: process.resourceUsage().maxRSS * 1024,
  }));
}

main().catch((e) => {
  console.error(String(e && e.stack || e));
  process.exit(1);
});
