// The save folder of the page: /save in the browser's IndexedDB storage. It is read before the
// game starts, and written back when the page is hidden or closed (after the game has saved, as
// on focus loss) and every few seconds while it plays.
Module.arguments = ['--data-dir', '/save'];
// A fixed random seed from the address (page.html?seed=7), for tests that compare screens.
(function () {
  var seed = new URLSearchParams(window.location.search).get('seed');
  if (seed && /^[0-9]{1,9}$/.test(seed)) {
    Module.arguments.push('--seed', seed);
  }
})();
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('kestravon-save');
  FS.syncfs(true, function (error) {
    if (error && Module.onStorageMissing) {
      Module.onStorageMissing(error);
    }
    removeRunDependency('kestravon-save');
  });
});

(function () {
  var writing = false;
  var writeAgain = false;
  function writeSave() {
    if (!Module.calledRun) {
      return;
    }
    if (writing) {
      writeAgain = true;
      return;
    }
    writing = true;
    FS.syncfs(false, function (error) {
      writing = false;
      if (error) {
        console.warn('kestravon: the save could not reach the browser storage', error);
      }
      if (writeAgain) {
        writeAgain = false;
        writeSave();
      }
    });
  }
  function pageHidden() {
    if (Module.calledRun) {
      Module._KestravonPageHidden();
      writeSave();
    }
  }
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') {
      pageHidden();
    } else if (Module.calledRun) {
      Module._KestravonPageShown();
    }
  });
  window.addEventListener('pagehide', pageHidden);
  setInterval(writeSave, 3000);
  Module.writeSave = writeSave;
})();
