// The page's files (run inside the module, before the program starts): the
// user's home in the page's file system is kept in the browser's storage
// (IndexedDB), so the icon files put there and TAMBEX.CFG survive a reload;
// files the user gives the page go into its folder of icons and open; every
// file the program saves is offered as a download under its name.
var TAMBEX_HOME = '/home/web_user';
var TAMBEX_FOLDER = TAMBEX_HOME + '/ICONS';
// The settings' folders (XDG) lie in the home too; what is written there is kept, not downloaded.
var TAMBEX_SETTINGS = [TAMBEX_HOME + '/.config/', TAMBEX_HOME + '/.local/'];

Module['iconFolder'] = TAMBEX_FOLDER;
// True when every change made so far is in the browser's storage.
Module['filesKept'] = function() { return !tambexStore.timer && !tambexStore.syncing && !tambexStore.again; };

var tambexStore = {
  kept: true,       // false when the browser gives the page no storage
  syncing: false,
  again: false,
  timer: 0,
  // Called when something in the file system changed: written back soon, in
  // one go, and again afterwards if more changed meanwhile.
  changed: function() {
    if (tambexStore.timer || !tambexStore.kept) return;
    tambexStore.timer = setTimeout(tambexStore.sync, 50);
  },
  sync: function() {
    tambexStore.timer = 0;
    if (tambexStore.syncing) { tambexStore.again = true; return; }
    tambexStore.syncing = true;
    FS.syncfs(false, function(err) {
      tambexStore.syncing = false;
      if (err) console.warn('TAMBEX: the files could not be kept in this browser: ' + err);
      if (Module['onKept']) Module['onKept'](!err);
      if (tambexStore.again) { tambexStore.again = false; tambexStore.changed(); }
    });
  },
  offer: function(path) {
    var bytes = FS.readFile(path);
    var name = path.substring(path.lastIndexOf('/') + 1);
    var url = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
    var a = document.createElement('a');
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function() { URL.revokeObjectURL(url); }, 60000);
  },
  // Every change to the file system passes through these.
  watch: function() {
    ['unlink', 'rmdir', 'mkdir', 'symlink', 'chmod', 'truncate'].forEach(function(name) {
      var original = FS[name];
      FS[name] = function() {
        var r = original.apply(FS, arguments);
        tambexStore.changed();
        return r;
      };
    });
    var close = FS.close;
    FS.close = function(stream) {
      var writing = (stream.flags & 3) !== 0;  // O_WRONLY or O_RDWR
      var r = close.apply(FS, arguments);
      if (writing) tambexStore.changed();
      return r;
    };
    // A save writes a new file beside the old and puts it in place by a rename.
    var rename = FS.rename;
    FS.rename = function(from, to) {
      var r = rename.apply(FS, arguments);
      tambexStore.changed();
      var settings = TAMBEX_SETTINGS.some(function(p) { return to.indexOf(p) === 0; });
      if (!settings) tambexStore.offer(to);
      return r;
    };
  }
};

// Puts the given files (File objects) into the folder of icons, then opens
// each. The program is handed the bare name: the folder is its working
// folder for the whole run, so the name finds the file as a name given on
// the desktop program's command line does, and its windows show it so.
Module['addFiles'] = function(files) {
  var list = Array.prototype.slice.call(files);
  return Promise.all(list.map(function(file) {
    return file.arrayBuffer().then(function(data) {
      var name = file.name.replace(/[\/\\]/g, '_');
      var path = TAMBEX_FOLDER + '/' + name;
      FS.writeFile(path, new Uint8Array(data));
      tambexStore.changed();
      return name;
    });
  })).then(function(names) {
    names.forEach(function(name) { Module['openFile'](name); });
    Module['filesGiven'] = (Module['filesGiven'] || 0) + names.length;
    return names;
  });
};

Module['preRun'] = [].concat(Module['preRun'] || [], function() {
  FS.mount(IDBFS, {}, TAMBEX_HOME);
  addRunDependency('tambex-files');
  FS.syncfs(true, function(err) {
    if (err) {
      tambexStore.kept = false;
      console.warn('TAMBEX: this browser keeps no files for the page: ' + err);
    }
    try { FS.mkdir(TAMBEX_FOLDER); } catch (e) { /* there from before */ }
    // The file selector opens where the program was started.
    FS.chdir(TAMBEX_FOLDER);
    tambexStore.watch();
    if (Module['onFilesReady']) Module['onFilesReady'](tambexStore.kept);
    removeRunDependency('tambex-files');
  });
});
