// The page's form of the frame program takes its command line from the address:
// page.html?Headquarters&200&window runs it as `kestravon-frame-bench Headquarters 200 window`.
if (typeof location !== 'undefined') {
  Module['arguments'] = location.search.slice(1).split('&').filter(Boolean).map(decodeURIComponent);
}
