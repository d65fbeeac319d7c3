// Times web-ifc meshing a whole IFC file the way the kernel benchmark times
// Tessra: open the model, then StreamAllMeshes, reading the size of every
// placed geometry. Prints one JSON object.
// Usage: node webifc_meshes.js FILE
const fs = require("fs");
const path = require("path");

async function main() {
  const file = process.argv[2];
  const WebIFC = require(path.join(__dirname, "node_modules", "web-ifc", "web-ifc-api-node.js"));
  const api = new WebIFC.IfcAPI();
  await api.Init();
  const data = fs.readFileSync(file);
  const t0 = process.hrtime.bigint();
  const model = api.OpenModel(new Uint8Array(data.buffer, data.byteOffset, data.byteLength));
  const t1 = process.hrtime.bigint();
  let products = 0;
  let geometries = 0;
  let triangles = 0;
  api.StreamAllMeshes(model, (mesh) => {
    products++;
    const placed = mesh.geometries;
    for (let i = 0; i < placed.size(); i++) {
      const geometry = api.GetGeometry(model, placed.get(i).geometryExpressID);
      triangles += geometry.GetIndexDataSize() / 3;
      geometries++;
      geometry.delete();
    }
  });
  const t2 = process.hrtime.bigint();
  api.CloseModel(model);
  console.log(JSON.stringify({
    open_seconds: Number(t1 - t0) / 1e9,
    mesh_seconds: Number(t2 - t1) / 1e9,
    products,
    geometries,
    triangles,
    cpu_seconds: (process.cpuUsage().user + process.cpuUsage().system) / 1e6,
    peak_rss_bytes: process.resourceUsage().maxRSS * 1024,
  }));
}

main().catch((e) => {
  console.error(String(e && e.stack || e));
  process.exit(1);
});
