# Writes SITE/service-worker.js from TEMPLATE with @CACHE_VERSION@ set to a digest of the site's files.
set(digests "")
foreach(file index.html quillby-page.js manifest.webmanifest icon.svg quillby.js quillby.wasm quillby.data)
  file(SHA256 "${SITE}/${file}" digest)
  string(APPEND digests "${digest}")
endforeach()
string(SHA256 CACHE_VERSION "${digests}")
string(SUBSTRING "${CACHE_VERSION}" 0 16 CACHE_VERSION)
configure_file("${TEMPLATE}" "${SITE}/service-worker.js" @ONLY)
