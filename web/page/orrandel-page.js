// The page around the game: loads the data and the program, starts the game
// on a click (browsers let a page make sound only after a gesture), keeps the
// canvas scaled to the window with its aspect, keeps the player's files in
// the browser's storage (IndexedDB) and lets the player download and upload
// replay files.
//
// For tests: index.html?verify=URL[&fixture=NAME,...][&shot=PASS:FILE,...]
// fetches a replay file and, on the click, plays it back with
// --verify-replay (and --shot) instead of starting the game.
// window.orrandel reports the state:
//   phase ("loading", "ready", "running", "ended"), exitCode, output (lines
//   the program printed), readyMs (page open to ready), firstFrameMs (click
//   to the game's first frame), frames, fps (frames in the last second),
//   shown (what the game shows: "title", "play", "continue", "result", ...;
//   see the headless runner's wait lines), mathDigest() (the digest of the
//   game's math functions) and fileBase64(path).
'use strict';

(function () {
  const kWidth = 800, kHeight = 600;
  const kPlayerFolder = '/save';  // IndexedDB-backed: the player's own files
  const canvas = document.getElementById('canvas');
  const startButton = document.getElementById('start');
  const statusText = document.getElementById('status');
  const replaySelect = document.getElementById('replays');
  const downloadButton = document.getElementById('download');
  const uploadInput = document.getElementById('upload');
  const params = new URLSearchParams(location.search);
  const opened = 0;  // performance.now() counts from the start of the page's loading

  const state = window.orrandel = {
    phase: 'loading', exitCode: null, output: [], readyMs: null, firstFrameMs: null, frames: 0,
    fps: 0, shown: '',
    fileBase64(path) {
      const bytes = FS.readFile(path);
      let text = '';
      for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      return btoa(text);
    },
    mathDigest: () => Module.ccall('OrrandelMathDigest', 'string', [], []),
  };

  function fit() {
    const bar = document.getElementById('bar').offsetHeight;
    const scale = Math.min(window.innerWidth / kWidth, (window.innerHeight - bar) / kHeight);
    canvas.style.width = Math.floor(kWidth * scale) + 'px';
    canvas.style.height = Math.floor(kHeight * scale) + 'px';
  }
  window.addEventListener('resize', fit);
  fit();

  function say(text) { statusText.textContent = text; }
  function print(text) {
    state.output.push(text);
    console.log(text);
  }

  // The replay files the player has, by slot.
  const kReplayFolder = kPlayerFolder + '/rpy';
  function listReplays() {
    let names = [];
    try { names = FS.readdir(kReplayFolder); } catch (e) { /* no replay saved yet */ }
    replaySelect.innerHTML = '';
    const entries = names.filter(n => /^tamvel_replay\d\d\.rpy$/.test(n)).sort().map(n => [n, kReplayFolder + '/' + n]);
    if (entries.length === 0) replaySelect.add(new Option('（なし）', ''));
    for (const [name, path] of entries) replaySelect.add(new Option(name, path));
    downloadButton.disabled = entries.length === 0;
  }

  downloadButton.addEventListener('click', () => {
    const path = replaySelect.value;
    if (!path) return;
    const bytes = FS.readFile(path);
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    link.download = path.split('/').pop();
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  });

  // An uploaded replay goes into its slot (the name says which: tamvel_replayNN.rpy),
  // written under a temporary name and renamed, as the game writes its files.
  uploadInput.addEventListener('change', async () => {
    const file = uploadInput.files[0];
    uploadInput.value = '';
    if (!file) return;
    const slot = /^tamvel_replay(0[1-9]|1[0-5])\.rpy$/.exec(file.name);
    if (!slot) { say('リプレイのファイル名は tamvel_replay01.rpy ～ tamvel_replay15.rpy です'); return; }
    const bytes = new Uint8Array(await file.arrayBuffer());
    const folder = kReplayFolder;
    try { FS.mkdir(folder); } catch (e) { /* already there */ }
    FS.writeFile(folder + '/' + file.name + '.tmp', bytes);
    FS.rename(folder + '/' + file.name + '.tmp', folder + '/' + file.name);
    await syncStorage();
    listReplays();
    say(file.name + ' を読み込みました（タイトルのリプレイから再生できます）');
  });

  function syncStorage() {
    return new Promise(resolve => FS.syncfs(false, error => {
      if (error) console.warn('storing the player files failed', error);
      resolve();
    }));
  }
  // The game asks for a sync after every file it stores; one at a time, and
  // one more when a request came in while the last was running.
  let syncing = false, again = false;
  state.requestSync = function () {
    if (syncing) { again = true; return; }
    syncing = true;
    syncStorage().then(() => {
      syncing = false;
      listReplays();
      if (again) { again = false; state.requestSync(); }
    });
  };

  // The data package and the program, loaded while the page waits for the click.
  let programReady = false, clicked = false;
  let replayBytes = null;
  const verifyUrl = params.get('verify');
  const replayFetch = verifyUrl
    ? fetch(verifyUrl).then(r => {
        if (!r.ok) throw new Error('cannot fetch ' + verifyUrl);
        return r.arrayBuffer();
      }).then(b => { replayBytes = new Uint8Array(b); })
    : Promise.resolve();

  window.Module = {
    canvas,
    print,
    printErr: print,
    preRun: [() => {
      FS.mkdir(kPlayerFolder);
      FS.mount(IDBFS, {}, kPlayerFolder);
      addRunDependency('player-files');
      FS.syncfs(true, error => {
        if (error) console.warn('reading the player files failed', error);
        removeRunDependency('player-files');
      });
    }],
    onRuntimeInitialized() {
      programReady = true;
      listReplays();
      replayFetch.then(ready, error => { say(String(error)); });
    },
    onExit(code) {
      state.exitCode = code;
      state.phase = 'ended';
      say('終了しました（' + code + '）');
      startButton.textContent = 'もう一度遊ぶにはページを再読み込みしてください';
      startButton.style.display = '';
    },
    setStatus(text) { if (text) say(text); },
  };

  function ready() {
    state.phase = 'ready';
    state.readyMs = performance.now() - opened;
    startButton.disabled = false;
    startButton.textContent = verifyUrl ? 'クリックでリプレイを検証' : 'クリックでスタート';
    say('');
  }

  // Called by the game after every frame: the first marks the start-up time;
  // the rate is taken over the last second.
  const frameTimes = [];
  let clickedAt = 0;
  state.onFrame = function (shown) {
    const now = performance.now();
    state.frames += 1;
    state.shown = shown;
    if (state.firstFrameMs === null) state.firstFrameMs = now - clickedAt;
    frameTimes.push(now);
    while (frameTimes.length > 0 && now - frameTimes[0] > 1000) frameTimes.shift();
    state.fps = frameTimes.length;
  };

  startButton.addEventListener('click', () => {
    if (!programReady || clicked) return;
    clicked = true;
    clickedAt = performance.now();
    startButton.style.display = 'none';
    canvas.focus();
    state.phase = 'running';
    let args = [];
    if (verifyUrl) {
      FS.writeFile('/tmp/verify.rpy', replayBytes);
      args = ['--verify-replay', '/tmp/verify.rpy'];
      for (const name of (params.get('fixture') || '').split(',').filter(Boolean))
        args.push('--fixture', name);
      for (const shot of (params.get('shot') || '').split(',').filter(Boolean))
        args.push('--shot', shot);
    }
    Module.callMain(args);
  });

  for (const file of ['orrandel-data.js', 'orrandel.js']) {
    const script = document.createElement('script');
    script.src = file;
    script.async = false;  // the data package first: it registers its preloading with the module
    document.body.appendChild(script);
  }
})();
