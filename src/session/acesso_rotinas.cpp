/*
 * Decides who may log in, which module and computer a user may use, and whether a password or
 * access level may be registered. VALIDAR_ACESSO is the login itself: it checks the password, then
 * the user's own row, then the module's permission flag. The other checks take the user code that
 * a login yields. Queries share the global TEXTO_SQL and one connection, so helpers that receive a
 * Conexao leave closing it to their caller. Passwords are held as libsodium hashes and can only be
 * verified, not compared as text.
 */
#include "session/acesso_rotinas.h"

#include "core/banco.h"
#include "core/texto.h"
#include "platform/dialogs.h"

#include <sodium.h>

#include <stdexcept>

namespace korv {

namespace {

// The static makes sodium_init run once per process. It returns 0 on success and 1 when already
// initialised, hence the test for >= 0. A failure is remembered, so later calls throw as well.
void iniciarSodium() {
    static const bool ok = sodium_init() >= 0;
    if (!ok) throw std::runtime_error("libsodium");
}

// Module number to its permission flag and refusal text group (A to D);
// no flag: nothing is tested.
struct Modulo {
    // Name of the column of SISINI_ACESSO that holds the permission, or null when there is none.
    const char *flag;
    char grupo;
};

// Several numbers may share a column: 7 and 15 both read P_CTRLQP but belong to different text
// groups. Numbers without a case, such as 13, get the null flag.
Modulo moduloDe(qint16 m) {
    switch (m) {
    case 1: return {"P_SIS", 'A'};
    case 2: return {"P_ESTQ", 'B'};
    case 3: return {"P_FIN", 'B'};
    case 4: return {"P_VDA", 'B'};
    case 5: return {"P_ADM", 'B'};
    case 6: return {"P_FISCAL", 'B'};
    case 7: return {"P_CTRLQP", 'C'};
    case 8: return {"P_SGI", 'C'};
    case 9: return {"P_CPRA", 'C'};
    case 10: return {"P_DER", 'D'};
    case 11: return {"P_SERV", 'D'};
    case 12: return {"P_SPED", 'D'};
    case 15: return {"P_CTRLQP", 'D'};
    case 16: return {"P_FATLOG", 'D'};
    case 17: return {"P_FATLOG", 'D'};
    case 18: return {"P_CONTAB", 'D'};
    case 19: return {"P_RHADM", 'D'};
    case 20: return {"P_RHFOLHA", 'D'};
    default: return {nullptr, 0};
    }
}

// Group D has no case of its own and takes the default text. The 0 of an unlisted module does not
// get here, because VALIDAR_ACESSO asks for a text only when there is a flag.
QString textoRecusaModulo(char grupo) {
    switch (grupo) {
    case 'A':
        return QStringLiteral(
            " ACESSO NÃO PERMITIDO AO MODULO DE PAINEL DE CONTROLE-VERIFIQUE O SEU MODELO DE ACESSO COM O "
            "SUPERVISOR DO SISTEMA");
    case 'B':
        return QStringLiteral(
            " ACESSO NÃO PERMITIDO AO MODULO FISCAL-VERIFIQUE O SEU MODELO DE ACESSO COM O SUPERVISOR DO SISTEMA");
    case 'C':
        return QStringLiteral(
            " ACESSO NÃO PERMITIDO AO MODULO CTRLQP-VERIFIQUE O SEU MODELO DE ACESSO COM O SUPERVISOR DO SISTEMA");
    default:
        return QStringLiteral(
            " ACESSO NÃO PERMITIDO AO MODULO DEREC-VERIFIQUE O SEU MODELO DE ACESSO COM O SUPERVISOR DO SISTEMA");
    }
}

// A user row that is deleted or blocked keeps the user out. A user with no
// row at all is let through (rows written outside the register).
}  // namespace

// Returned by reference so that VALIDAR_ACESSO can have it filled in. It is written only once a
// password has matched, so an attempt that fails earlier leaves the previous name in place.
QString &nomeUsuarioValidado() {
    static QString n;
    return n;
}

namespace {

// Reads all rows of the user, because one code may have several. For example, a deleted row beside
// an active one with a null SPS lets the user in, a deleted row alone keeps him out, and an active
// row with SPS 858 keeps him out whatever the others say. The name comes from the first row,
// active or not. The caller keeps the connection open.
bool usuarioImpedido(Conexao &c, qint32 cus, QString *nome = nullptr) {
    TEXTO_SQL = QStringLiteral("SELECT SPS, SIT_REG, NOME FROM SIS_SRS_USUARIO WHERE CUS = ?");
    Recordset rs(&c, TEXTO_SQL, {cus});
    bool algum = false, vivo = false, bloqueado = false;
    if (nome) *nome = QStringLiteral("NÃO IDENTIFICADO");
    for (; !rs.EOF_(); rs.MoveNext()) {
        if (!algum && nome) *nome = rs.texto(QStringLiteral("NOME"));
        algum = true;
        if (rs.texto(QStringLiteral("SIT_REG")) == QStringLiteral("E")) {
            vivo = true;
            if (!rs.nulo(QStringLiteral("SPS")) && rs.numero(QStringLiteral("SPS")) == 858) bloqueado = true;
        }
    }
    rs.Close();
    return (algum && !vivo) || bloqueado;
}

}  // namespace

// The salt is random and stored inside the resulting string together with the cost limits, so
// hashing the same password twice gives two different texts. Throws when libsodium cannot compute
// the hash, for instance for lack of memory.
QString GERAR_HASH_SENHA(const QString &senha) {
    iniciarSodium();
    const QByteArray s = senha.toUtf8();
    // STRBYTES includes the closing zero, so the buffer can be read below as a C string.
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, s.constData(), static_cast<unsigned long long>(s.size()),
                              crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("GERAR_HASH_SENHA");
    return QString::fromLatin1(out);
}

// The salt and limits are read from the stored hash, so hashes made with other limits can still be
// verified. The password must be encoded as UTF-8 here just as in GERAR_HASH_SENHA, or accented
// letters would no longer match. An empty hash matches no password.
bool CONFERIR_HASH_SENHA(const QString &senha, const QString &hash) {
    if (hash.isEmpty()) return false;
    iniciarSodium();
    const QByteArray s = senha.toUtf8();
    const QByteArray h = hash.toLatin1();
    return crypto_pwhash_str_verify(h.constData(), s.constData(), static_cast<unsigned long long>(s.size())) == 0;
}

QString msgConexaoNaoAberta() {
    return QStringLiteral(
        "A Conexao Com o Banco de dados MYSQL , não foi aberta,INFORME AO SUPERVISOR DO SISTEMA KORVANDE 18");
}

void mostrarAcessoNegado() {
    MsgBox(QStringLiteral("ACESSO NEGADO!!!!!!. CERTIFIQUE SE COM O SUPERVISOR O SEU ACESSO.  !"), Botoes::Ok,
           Icone::Exclamacao, QStringLiteral("ATENÇÃO"));
}

// Returns the user's code, or 0 for every refusal, after showing a message. senha is trimmed in
// place, so the caller's own string changes too.
qint32 VALIDAR_ACESSO(const QString &usuario, QString &senha, qint16 modulo) {
    senha = aparar(senha);
    CONECTAR_BANCO(QStringLiteral("KORVANDE"));
    if (!CONEXAO_ABERTA) {
        MsgBox(msgConexaoNaoAberta());
        return 0;
    }
    Conexao &c = conexao();
    TEXTO_SQL = QStringLiteral("SELECT * FROM SISINI_ACESSO WHERE SIT_REG = 'E' AND USUARIO = ? ORDER BY CUS");
    Recordset rs(&c, TEXTO_SQL, {usuario});
    qint32 cus = 0;
    bool achou = false;
    QString flag;
    const Modulo m = moduloDe(modulo);
    for (; !rs.EOF_(); rs.MoveNext()) {
        // A salted hash cannot be searched for in SQL, so the rows with this login name are tried
        // one by one and the first match in CUS order wins.
        if (!CONFERIR_HASH_SENHA(senha, rs.texto(QStringLiteral("ACESSO")))) continue;
        achou = true;
        cus = qint32(rs.numero(QStringLiteral("CUS")));
        // The flag has to be read while this row is current; it is tested only after the recordset
        // is closed.
        if (m.flag) flag = rs.texto(QString::fromLatin1(m.flag));
        break;
    }
    rs.Close();
    // The second test still queries through c, so the connection is closed only afterwards. An
    // unknown login, a wrong password and a barred user all get the same message.
    if (!achou || usuarioImpedido(c, cus, &nomeUsuarioValidado())) {
        FECHAR_CONEXAO();
        mostrarAcessoNegado();
        return 0;
    }
    FECHAR_CONEXAO();
    // Only "S" grants the module; a different text refuses it.
    if (m.flag && flag != QStringLiteral("S")) {
        MsgBox(textoRecusaModulo(m.grupo));
        return 0;
    }
    return cus;
}

// Keeps two cases apart: no active row gives NIVEL_SEM_ACESSO, while a row with a null level gives
// 0.
qint16 BUSCAR_NIVEL_SENHA(qint32 cus) {
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    TEXTO_SQL = QStringLiteral("SELECT NA_SHA FROM SISINI_ACESSO WHERE SIT_REG = 'E' AND CUS = ?");
    Recordset rs(&c, TEXTO_SQL, {cus});
    qint16 r = NIVEL_SEM_ACESSO;
    if (!rs.EOF_()) r = rs.nulo(QStringLiteral("NA_SHA")) ? 0 : qint16(rs.numero(QStringLiteral("NA_SHA")));
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

bool usuarioBloqueadoOuExcluido(qint32 cus) {
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    const bool impedido = usuarioImpedido(c, cus);
    FECHAR_CONEXAO();
    return impedido;
}

bool ehSupervisor(qint32 cus) {
    const qint16 n = BUSCAR_NIVEL_SENHA(cus);
    // The no-access code is excluded by name, so the >= 2 test does not depend on its numeric
    // value.
    return n >= 2 && n != NIVEL_SEM_ACESSO;
}

// The computer's type IDtCUDRU chooses which list is searched and which of the user's codes is
// looked for in it: user, department or sector. For a computer of type 3 that lists sectors 10 and
// 12, a user of sector 12 is allowed and one of sector 15 is refused.
bool VERIFICAR_PERMISSAO_COMPUTADOR(qint32 cus, qint32 cCUDRU, qint32 setor, qint32 depto) {
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    // A blocked computer counts as one that is not registered.
    TEXTO_SQL = QStringLiteral(
        "SELECT IDtCUDRU FROM KORVANDE_COMPUTADOR WHERE SIT_REG = 'E' AND cCUDRU = ? AND (SPS IS NULL OR SPS <> 863)");
    Recordset rs(&c, TEXTO_SQL, {cCUDRU});
    if (rs.EOF_()) {
        rs.Close();
        FECHAR_CONEXAO();
        // With the check on, a computer that is not registered (or not
        // active) may not be used.
        MsgBox(QStringLiteral(
            "Este Computador Não Foi Localizado ,Pelo Sistema ,Verifique Com o Supervisor Do Sistema O Acesso Deste "
            "PC,CADADSTRO NÃO LOCALIZADO"));
        return false;
    }
    const qint64 tipo = rs.nulo(QStringLiteral("IDtCUDRU")) ? 0 : rs.numero(QStringLiteral("IDtCUDRU"));
    rs.Close();
    QString tabela, coluna, alvo;
    qint32 valor = 0;
    if (tipo == 1) {
        tabela = QStringLiteral("KORVANDE_COMPUTADOR_PERMISSAO_USUARIO");
        coluna = QStringLiteral("CUS");
        alvo = QStringLiteral("-USUARIO-");
        valor = cus;
    } else if (tipo == 2) {
        tabela = QStringLiteral("KORVANDE_COMPUTADOR_PERMISSAO_DEPTO");
        coluna = QStringLiteral("DOE");
        alvo = QStringLiteral("DEPTO DO USUARIO");
        valor = depto;
    } else if (tipo == 3) {
        tabela = QStringLiteral("KORVANDE_COMPUTADOR_PERMISSAO_DEPTO_SETOR");
        coluna = QStringLiteral("SETOR");
        alvo = QStringLiteral("SETOR DO USUARIO");
        valor = setor;
    } else {
        // Types other than 1 to 3, including a null type read as 0, have no list, so the computer
        // is open to every user.
        FECHAR_CONEXAO();
        return true;
    }
    // Every listed entry is compared.
    TEXTO_SQL = QStringLiteral("SELECT ") + coluna + QStringLiteral(" AS V FROM ") + tabela +
                QStringLiteral(" WHERE cCUDRU = ?");
    Recordset lista(&c, TEXTO_SQL, {cCUDRU});
    bool algum = false, permitido = false;
    for (; !lista.EOF_(); lista.MoveNext()) {
        // A null entry is passed over, so a list holding nothing else counts as empty.
        if (lista.nulo(QStringLiteral("V"))) continue;
        algum = true;
        if (lista.numero(QStringLiteral("V")) == valor) permitido = true;
    }
    lista.Close();
    FECHAR_CONEXAO();
    if (permitido) return true;
    if (!algum) return false;
    MsgBox(QStringLiteral("POR MOTIVO DE SEGURANCA - CTRL PC - O SEU USUARIO , ") + alvo +
           QStringLiteral(" NÃO ESTA HABILITADO A USAR ESTE PC ,VERIFIQUE A SUA CONFIGURAÇÃO DE SEGURANÇA PARA "
                          "PODER ACESSAR ESTE PC"));
    return false;
}

bool senhaTrivial(const QString &senha) {
    static const QStringList triviais{QStringLiteral("1234"), QStringLiteral("0000"), QStringLiteral("1111"),
                                      QStringLiteral("4321")};
    return triviais.contains(senha);
}

// Codes 2030, 2032 and 2033 check the login name and password, while 2031 checks whether the user
// may take the access level nivel. The trivial password test at the end applies to every code.
// Returns true only when nothing refused; senha is trimmed in place on the login branch alone.
bool VALIDAR_SENHA_USUARIO(qint16 pse, QString &senha, const QString &usuario, qint32 cus, qint16 nivel) {
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    // Closes the connection before showing the message, so it is not held open while the dialog
    // waits. The recordsets are closed before each call for the same reason, and the fixed false
    // lets a refusal be written as one return.
    auto recusar = [](const QString &m) {
        FECHAR_CONEXAO();
        MsgBox(m);
        return false;
    };
    if (pse == 2030 || pse == 2032 || pse == 2033) {
        // The lengths are those of the text as typed; the password is
        // trimmed as it is compared and stored.
        if (usuario.size() < 3) return recusar(QStringLiteral("USUARIO INVALIDO"));
        if (senha.size() < 3) return recusar(QStringLiteral("SENHA INVALIDA"));
        senha = aparar(senha);
        // The same login name and password again.
        TEXTO_SQL = QStringLiteral("SELECT ACESSO FROM SISINI_ACESSO WHERE SIT_REG = 'E' AND USUARIO = ? AND CUS = ?");
        {
            // The new password is verified against each stored hash, since a fresh hash of it
            // would differ even for the same text. The block ends this recordset before the next
            // one takes its name.
            Recordset rs(&c, TEXTO_SQL, {usuario, cus});
            bool igual = false;
            for (; !rs.EOF_() && !igual; rs.MoveNext())
                igual = CONFERIR_HASH_SENHA(senha, rs.texto(QStringLiteral("ACESSO")));
            rs.Close();
            if (igual) return recusar(QStringLiteral("ESTA SENHA NÃO E PERMITIDA ,UTILIZE OUTRA SENHA"));
        }
        // A login name belongs to one user only: the login finds the user by it.
        TEXTO_SQL = QStringLiteral("SELECT CUS FROM SISINI_ACESSO WHERE SIT_REG = 'E' AND USUARIO = ? AND CUS <> ?");
        {
            // The user's own rows are left out by CUS <> ?, so user 7 may keep his login name
            // while user 8 is refused the same one.
            Recordset rs(&c, TEXTO_SQL, {usuario, cus});
            const bool existe = !rs.EOF_();
            rs.Close();
            if (existe) return recusar(QStringLiteral("ESTE USUARIO JA EXISTE  ,UTILIZE OUTRO USUARIO"));
        }
    } else if (pse == 2031) {
        TEXTO_SQL = QStringLiteral("SELECT CUS FROM SISINI_ACESSO WHERE SIT_REG = 'E' AND CUS = ?");
        Recordset rs(&c, TEXTO_SQL, {cus});
        const bool temAcesso = !rs.EOF_();
        rs.Close();
        if (!temAcesso)
            return recusar(QStringLiteral(
                "ESTE USUARIO NAO POSSUI CADASTRO DE SENHA,POR FAVOR PROVIDENCIE O CADASTRO DA SENHA PARA DEPOIS "
                "ATUALIZAR AS PERMISSOES "));
        TEXTO_SQL = QStringLiteral("SELECT cRS, IDtRS FROM SIS_SRS_USUARIO WHERE SIT_REG = 'E' AND CUS = ?");
        Recordset u(&c, TEXTO_SQL, {cus});
        // The zeros stay when the user has no active row; type 0 is then refused below for levels
        // 2 to 4 as not being an employee.
        qint64 crs = 0, tipo = 0;
        if (!u.EOF_()) {
            crs = u.nulo(QStringLiteral("cRS")) ? 0 : u.numero(QStringLiteral("cRS"));
            tipo = u.nulo(QStringLiteral("IDtRS")) ? 0 : u.numero(QStringLiteral("IDtRS"));
        }
        u.Close();
        const QString naoFuncionario = QStringLiteral(
            "ESTE USUARIO NÃO PODE ASSUMIR O NIVEL DE ACESSO FUNCIONAL,POIS O MESMO NÃO SE TRATA DE UM FUNCIONARIO "
            "DA EMPRESA");
        // Looks for an active row of the same cRS in the given register. It uses the connection
        // opened above, so it can only be called before FECHAR_CONEXAO.
        auto temCadastro = [&](const QString &tabela) {
            TEXTO_SQL = QStringLiteral("SELECT cRS FROM ") + tabela + QStringLiteral(" WHERE SIT_REG = 'E' AND cRS = ?");
            Recordset r(&c, TEXTO_SQL, {crs});
            const bool e = !r.EOF_();
            r.Close();
            return e;
        };
        // Level codes: 2 employee, 3 supervisor, 4 manager (gestor).
        if (nivel == 2 || nivel == 3 || nivel == 4) {
            // Being an employee (type 3) is required first for all three levels; levels 3 and 4
            // also need a row in their own register. Level 3 with type 3 but no row in
            // SIS_SRS_SUPERVISOR is therefore refused by the second test.
            if (tipo != 3) return recusar(naoFuncionario);
            if (nivel == 3 && !temCadastro(QStringLiteral("SIS_SRS_SUPERVISOR")))
                return recusar(QStringLiteral("ESTE USUARIO NÃO POSSUI CADASTRO DE SUPERVISOR"));
            if (nivel == 4 && !temCadastro(QStringLiteral("SIS_SRS_GESTOR")))
                return recusar(QStringLiteral("ESTE USUARIO NÃO POSSUI CADASTRO DE GESTOR"));
        }
    }
    FECHAR_CONEXAO();
    // Runs after the trimming on the login branch, so a listed password typed with extra blanks
    // passes the length test but is still caught here.
    if (senhaTrivial(senha)) {
        MsgBox(QStringLiteral(
            "NIVEL DE SEGURANÇA DA SENHA É MUITO BAIXA ,REDEFINA A SENHA ,PROCURE COMBINAR LETRAS COM NUMEROS"));
        return false;
    }
    return true;
}

}  // namespace korv
