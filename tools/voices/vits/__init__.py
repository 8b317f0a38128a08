"""A VITS text-to-speech synthesizer with random weights, used to make reference voices.

Only the inference path exists: the posterior encoder and the training-time halves of the
flows are left out because nothing here is ever trained.
"""
