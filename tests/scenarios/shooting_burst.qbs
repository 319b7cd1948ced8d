# A wasp winds up and fires a burst of three stingers at the runner below, then waits for its next beat.
set DoneWithAgreement int 0
set StartingCharacter int 0
frames 1
set Quillby int 0
set Quillby_Active int 0
tap 540 1500
wait 1
tap-object Quillby
press startJumping
wait 0.5
audio
spawn wasp 0 8
wait 1.1
expect audio {"effects": {"played": ["Enemy Shoot", "Enemy Shoot", "Enemy Shoot"]}}
wait 1.5
expect-not audio {"effects": {"played": ["Enemy Shoot"]}}
