-- Neovim's own LSP client driving velk-lsp: diagnostics in the right places of a line whose
-- Polish letters and emoji make UTF-16 columns differ from bytes, and a quick fix that
-- replaces the word.
-- Run: VELK_LSP=... VELK_TEXT=... nvim --headless --clean -u neovim_test.lua
-- Prints what differs and exits 1, else exits 0. Each wait is bounded and says what it awaited.

local support = dofile(vim.fn.fnamemodify(debug.getinfo(1, 'S').source:sub(2), ':h') ..
                      '/neovim_support.lua')
local WAIT_MS, fail, finish, wait_for, shown =
  support.WAIT_MS, support.fail, support.finish, support.wait_for, support.shown

-- Where word is on line (0-based), in bytes: what the server's UTF-16 columns must become.
local function expected(line, word)
  local text = vim.api.nvim_buf_get_lines(0, line, line + 1, true)[1]
  local start = text:find(word, 1, true) - 1
  return string.format('%d:%d-%d %s', line, start, start + #word, word)
end

vim.cmd('edit ' .. vim.fn.fnameescape(os.getenv('VELK_TEXT')))
local client = vim.lsp.start_client({
  name = 'velk',
  cmd = { os.getenv('VELK_LSP') },
  root_dir = vim.fn.getcwd(),
  init_options = { language = 'pl' },
})
vim.lsp.buf_attach_client(0, client)

local want = table.concat({ expected(0, 'zdrowei'), expected(1, 'Jestes') }, ', ')
wait_for('diagnostics', function() return #vim.diagnostic.get(0) > 0 end)
if shown() ~= want then
  fail('diagnostics: ' .. shown() .. '\nexpected:    ' .. want)
end

-- The preferred quick fix on zdrowei, applied as the editor applies it.
local params = vim.lsp.util.make_range_params()
local line = vim.api.nvim_buf_get_lines(0, 0, 1, true)[1]
local column = vim.str_utfindex(line, line:find('zdrowei', 1, true) + 2)
params.range = { start = { line = 0, character = column }, ['end'] = { line = 0, character = column } }
params.context = { diagnostics = {} }
local answers = vim.lsp.buf_request_sync(0, 'textDocument/codeAction', params, WAIT_MS)
local preferred
for _, answer in pairs(answers or {}) do
  for _, action in ipairs(answer.result or {}) do
    if action.isPreferred then preferred = action end
  end
end
if not preferred then
  fail('no preferred quick fix for zdrowei')
  finish()
end
vim.lsp.util.apply_workspace_edit(preferred.edit, 'utf-16')
line = vim.api.nvim_buf_get_lines(0, 0, 1, true)[1]
if line ~= 'Dzień dobry 😀 ładny dzień, zdrowie!' then
  fail('after the quick fix the line is: ' .. line)
end

-- The edit reaches the server as an incremental change; only Jestes is left.
want = expected(1, 'Jestes')
wait_for('diagnostics without zdrowei', function() return shown() == want end)
finish()
