# The scripted stages that the identity checks play in stage 1 (Normal,
# Tessaly), with screenshots along the way:
#   rain   - the "rain" fixture with every control: steering, slow movement,
#            shots, support switches and a bomb; grazes, a hit and a miss.
#   absorb - the "absorb" fixture: the circle fills the gauge, the bomb
#            button releases it, and the ship moves and switches in the field.
# scripted_stage NAME writes input.txt and sets stage_args to the runner's
# arguments (the state goes to state.json, shots to NAME_*.png).
scripted_stages=(rain absorb)
scripted_stage() {
  # Ends the intro, Game Start, Normal, Tessaly; play starts about frame 108.
  printf '5 A\n6 -\n9 A\n10 -\n13 A\n14 -\n17 A\n18 -\n' >input.txt
  case $1 in
    rain)
      cat >>input.txt <<'SCRIPT'
120 A -1000 0
160 A+B 1000 0
200 A+C
201 A
210 A+X
211 A
230 A 0 -1000
280 A 700 700
370 A+X
371 A
384 A+X
385 A
400 A
700 A -300 0
SCRIPT
      stage_args=(--fixture rain --frames 900 --shot 240:rain_bomb.png --shot 820:rain_hit.png --shot 900:rain_end.png)
      ;;
    absorb)
      cat >>input.txt <<'SCRIPT'
120 A
520 A+C
521 A
560 A 600 -600
600 A+X
601 A -1000 0
640 A+B 0 1000
SCRIPT
      stage_args=(--fixture absorb --frames 700 --shot 519:absorb_charged.png --shot 600:absorb_field.png
                  --shot 700:absorb_end.png)
      ;;
  esac
  stage_args+=(--input input.txt --dump-state state.json)
}

# Plays every scripted stage as two variants, A and B, through the caller's
# function run_variant VARIANT ARGS... (it runs the game with ARGS), keeps
# each variant's state dumps and shots in a folder of its name, and fails
# unless both variants end in the same state with the same screenshots.
compare_scripted_stages() {
  local a=$1 b=$2 stage variant code shot
  mkdir "$a" "$b"
  for stage in "${scripted_stages[@]}"; do
    scripted_stage "$stage"
    for variant in "$a" "$b"; do
      run_variant "$variant" "${stage_args[@]}"
      code=$?
      [ "$code" -eq 0 ] || fail "$stage, $variant: exit code $code, expected 0"
      grep -q 'エラー' log.txt && fail "$stage, $variant: an error was logged"
      mv state.json "$variant/$stage.json" && mv "$stage"_*.png "$variant"/ || fail "$stage, $variant: no state or shots"
    done
    cmp -s "$a/$stage.json" "$b/$stage.json" ||
      fail "$stage: the state differs: $(diff "$a/$stage.json" "$b/$stage.json")"
  done
  for shot in "$a"/*.png; do
    cmp -s "$shot" "$b/${shot#"$a"/}" || fail "${shot#"$a"/} differs"
  done
}
