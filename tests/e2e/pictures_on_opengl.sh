# The frame tests that compare the kept pictures (the map's, the bottom panel's) with drawing
# every cell and piece run in the suite on SDL's dummy driver, which is the software renderer.
# A player with a GPU gets OpenGL, whose blending is its own, so the same comparisons run here
# on that renderer (Mesa's llvmpipe, asked for by name: without a GPU the game itself takes the
# software path), in a window under Xvfb; and the frames of both paths are laid side by side.
#   bash tests/e2e/pictures_on_opengl.sh path/to/quendrath_tests
source "$(dirname "$0")/lib.sh"

start_xvfb
# Two rasterizer threads: the pixels do not depend on their number, and the unit tests run beside.
LP_NUM_THREADS=2 QUENDRATH_TEST_VIDEODRIVER=x11 QUENDRATH_TEST_RENDERER=opengl SDL_AUDIODRIVER=dummy \
  "$E2E_BINARY" --gtest_filter='MapPictureFrames.*:RendererPaths.*' --gtest_brief=1 >"$E2E_WORK/tests.log" 2>&1 ||
  { cat "$E2E_WORK/tests.log" >&2; fail "the picture comparisons failed on OpenGL"; }
note "the kept pictures give the frames of drawing every piece on OpenGL: $(tail -n 1 "$E2E_WORK/tests.log")"
note "the two paths side by side: $(grep -c 'pixels differ' "$E2E_WORK/tests.log") frames compared"
grep 'pixels differ' "$E2E_WORK/tests.log" >&2
grep -q 'pixels differ' "$E2E_WORK/tests.log" || fail "the two paths' frames were not compared"
