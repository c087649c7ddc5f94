# The screens of the save loop, told from a screenshot by the pictures they are drawn from; shared
# by the save loop on Linux and the Windows zip's, which play the same loop. Sourced after lib.sh.
IMG=$E2E_SOURCE/data/img

# shows FILE X Y W H PICTURE PX PY: whether the screenshot's W x H region at (X, Y) shows the
# picture's region at (PX, PY): at most one pixel in twenty off by more than a little.
shows() {
  local crop=$E2E_WORK/crop.png part=$E2E_WORK/part.png difference
  convert "$1" -crop "$4x$5+$2+$3" +repage "$crop"
  convert "$6" -background black -alpha remove -crop "$4x$5+$7+$8" +repage "$part"
  difference=$(compare -metric AE -fuzz 6% "$crop" "$part" null: 2>&1 || true)
  difference=${difference%% *}
  [ "${difference%.*}" -le $(($4 * $5 / 20)) ]
}
# Load is greyed in the first run, which starts with no save, and lit in the second.
LOAD=$IMG/button_load_off.png
menu_shown() { shows "$1" 290 280 220 44 "$IMG/button_ng_n.png" 0 0 && shows "$1" 290 330 220 44 "$LOAD" 0 0; }
playing() { shows "$1" 160 548 480 40 "$IMG/interface.png" 160 4; }
paused() { shows "$1" 290 250 220 44 "$IMG/button_save_n.png" 0 0 && shows "$1" 290 300 220 44 "$IMG/button_exit_n.png" 0 0; }
not_paused() { playing "$1" && ! shows "$1" 290 250 220 44 "$IMG/button_save_n.png" 0 0; }
