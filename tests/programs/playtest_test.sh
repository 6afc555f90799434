#!/usr/bin/env bash
# The scripted player's own promises: its answers, its exit codes, and that a run can be repeated exactly.
source "$(dirname "$0")/common.sh"

play() {
    local status=$1 script=$2
    shift 2
    expect_exit "$status" "$build/playtest" "$@" < <(printf "$script")
}

play 0 '# a comment\nuntil 약관에 동의합니다\ntexts\nquit\nnever read\n'
[[ $(grep -c '^ok$' out) == 3 ]] || fail "three commands did not give three answers"
grep -qP '^\d+ \d+ \d+ \d+\t확인$' out || fail "texts does not list the button"

play 1 'until 약관에 동의합니다\nexpect 없는 글\n'
grep -q '^fail: expect 없는 글$' out && grep -q '확인$' out || fail "a failure does not show the line and the screen"
play 1 'type 글\n'
play 1 'until 약관에 동의합니다\nexpect 동의합니다 \n'
play 0 '  wait  1 \r\n'
play 1 'until 없는 글\n'

for line in 'fly' 'tap 1' 'tap 1 2 3' 'wait -1' 'press' 'clock 2026-02-30 00:00:00' 'start elsewhere'; do
    play 2 "$line\n"
done
play 2 '' --size 640
play 2 '' --seed x
play 2 '' no_such.play

taps='start\nwait 0.1\npress 튜토리얼 끝내기\nwait 0.1\npress 닫기\nwait 3\n'
for run in first:7 again:7 other:8; do
    play 0 "${taps}shot ${run%:*}.png\n" --seed "${run#*:}" --size 320x568
done
cmp first.png again.png || fail "the same run gave two pictures"
! cmp -s first.png other.png || fail "the seed makes no difference"
