# Sourced after lib.sh by the tests that save and load: what the screen shows, each given a
# screenshot's path and true when a region matches the real picture (6% colour fuzz, a
# twentieth of the pixels may differ). shows FILE X Y W H PICTURE PX PY.
IMG=${IMG:-$E2E_SOURCE/data/img}
shows() {
  local crop=$E2E_WORK/crop.png part=$E2E_WORK/part.png difference
  convert "$1" -crop "$4x$5+$2+$3" +repage "$crop"
  convert "$6" -background black -alpha remove -crop "$4x$5+$7+$8" +repage "$part"
  difference=$(compare -metric AE -fuzz 6% "$crop" "$part" null: 2>&1 || true)
  difference=${difference%% *}
  [ "${difference%.*}" -le $(($4 * $5 / 20)) ]
}
menu_shown() { shows "$1" 290 280 220 44 "$IMG/button_ng_n.png" 0 0 && shows "$1" 290 330 220 44 "$IMG/button_load_n.png" 0 0; }
playing() { shows "$1" 160 548 480 40 "$IMG/interface.png" 160 4; }
paused() { shows "$1" 290 250 220 44 "$IMG/button_save_n.png" 0 0 && shows "$1" 290 300 220 44 "$IMG/button_exit_n.png" 0 0; }
not_paused() { playing "$1" && ! shows "$1" 290 250 220 44 "$IMG/button_save_n.png" 0 0; }
