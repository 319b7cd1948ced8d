# A save from before the Backyard had decorations keeps the House's selections, and the Backyard's
# decorations take their first skins and save them; skins chosen later show at the next launch, with
# the pets playing among them. The picture of it, backyard.png, is written to the working folder.
set DoneWithAgreement int 0
set StartingCharacter int 0
set Bed_Selected_Skin string Mint Stripes Bed
set "Mint Stripes Bed_Bought" int 0
relaunch
frames 1
tap 540 1500
expect get Bed_Selected_Skin {"value": "Mint Stripes Bed"}
expect get Fence_Selected_Skin {"value": "White Picket Fence"}
expect get "Flower Bed_Selected_Skin" {"value": "Daisy Patch"}
expect get "Daisy Patch_Bought" {"type": "int", "value": 0}
expect get "Blossom Tree_Bought" {"absent": true}
set BackyardInstructions_Done int 0
# a run was played before: the first-run arrow stays away
set achievement_lets_go int 1
set Quillby int 0
set Quillby_Active int 0
set Quillby_IsOnBackyard int 0
set Bun int 0
set Bun_Active int 0
set Bun_IsOnBackyard int 0
set Fence_Selected_Skin string Pastel Picket Fence
set Tree_Selected_Skin string Blossom Tree
set Pond_Selected_Skin string Lily Pond
set Bench_Selected_Skin string Swing Bench
set "Flower Bed_Selected_Skin" string Tulip Patch
set CurrentArea string Backyard
relaunch
frames 1
tap 540 1500
wait 2
expect state {"area": "Backyard", "objects": ["backyard"]}
expect get Tree_Selected_Skin {"value": "Blossom Tree"}
expect get Bed_Selected_Skin {"value": "Mint Stripes Bed"}
# a tap on a pet sends the start-jumping hint away; its panel closes again
tap-object Quillby
press characterInfoCloseButton
wait 1
screenshot backyard.png
