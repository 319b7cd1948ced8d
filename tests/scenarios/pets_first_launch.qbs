# A fresh installation: the agreement over the title ignores taps until it is accepted; the first tap
# then opens the starting-pet choice, and choosing a pet opens the home with that pet in the House.
# The next launch's tap goes straight home.
frames 2
expect state {"gameState": "titlescreenMode", "canvases": ["titleScreen", "agreement"], "objects": ["titleScreen", "agreement"]}
expect controls {"controls": [{"name": "agreeButton", "label": "I agree", "usable": true}]}
tap 540 200
expect state {"gameState": "titlescreenMode", "canvases": ["titleScreen", "agreement"]}
expect-not state {"canvases": ["startingCharacterSelection"]}
expect get DoneWithAgreement {"absent": true}
press agreeButton
expect get DoneWithAgreement {"type": "int", "value": 0}
expect-not state {"objects": ["agreement"]}
# the first tap after accepting opens the starting-pet choice, not the home
tap 540 1500
expect state {"gameState": "titlescreenMode", "canvases": ["startingCharacterSelection"]}
expect-not state {"canvases": ["mainMenu"]}
expect-not state {"objects": ["titleScreen"]}
expect controls {"controls": [{"name": "chooseQuillby", "label": "Quillby"}, {"name": "chooseBun", "label": "Bun"}, {"name": "chooseKitty", "label": "Kitty"}]}
expect-not controls {"controls": [{"name": "chooseFoxy"}]}
# no pet has come into the home while the title was up
expect-not objects Characters {"objects": [{"tag": "Characters"}]}
press chooseBun
frames 2
expect state {"gameState": "roomMode", "area": "House", "canvases": ["mainMenu", "coinsUI"]}
expect-not state {"canvases": ["startingCharacterSelection"]}
expect objects Characters {"objects": [{"name": "Bun", "tag": "Characters"}]}
expect get StartingCharacter {"type": "int", "value": 0}
expect get Bun {"type": "int", "value": 0}
expect get Bun_Active {"type": "int", "value": 0}
expect get Bun_GivenName {"type": "string", "value": "Bun"}
expect get Bun_StatusPoints {"type": "float", "value": 1.0}
expect get Bun_HygienePoints {"type": "float", "value": 15.0}
expect get Bun_charLevel {"type": "int", "value": 1}
expect get Bun_charExp {"type": "int", "value": 0}
expect get achievement_good_decision {"value": 1}
expect get Quillby {"absent": true}
# with a pet to feed, the feed button can be used
expect controls {"controls": [{"name": "feedButton", "usable": true}]}
relaunch
frames 1
expect-not state {"objects": ["agreement"]}
tap 540 1500
frames 1
expect state {"gameState": "roomMode", "area": "House", "canvases": ["mainMenu"]}
expect-not state {"canvases": ["startingCharacterSelection"]}
expect objects Characters {"objects": [{"name": "Bun"}]}
